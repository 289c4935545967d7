#include "host/exports.h"

#include <cctype>

#include "cvnpr/checks/designed_check.h"
#include "cvnpr/designed/demo_layouts.h"
#include "cvnpr/designed/designed_reports.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/module.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/designer.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"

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

// The user-designed reports: the module's procedure, the menu's words for it and the layout the
// company ships for it (cvnpr/designed).
struct DesignedReport {
  const char* procedure;
  const char* title;
  const char* layout;
};
constexpr DesignedReport kDesignedReports[] = {
    {"PrintEmployeeListFM", "Employee List", "Employee List.rpt"},
    {"PrintFedEarningsFM", "Federal Earnings", "Federal Earnings.rpt"},
    {"PrintStateEarningsFM", "State Earnings", "State Earnings.rpt"},
    {"PrintLocalEarningsFM", "Local Earnings", "Local Earnings.rpt"},
    {"PrintEarningsDetailFM", "Earnings Detail", "Earnings Detail.rpt"},
};

// The procedures only the host offers: the toggle switches the global the module reads; the check
// form of the company opened in the report designer, as the suite's bank setup opens it; each
// user-designed report printed from a layout the user chooses, and designed in the company's layout.
std::vector<ExportedProcedure> hostProcedures() {
  std::vector<ExportedProcedure> all = {
      {"TOGGLEEASYAUTOENTRYPR", "Options", "Type-Ahead &Auto-Entry", [] { ToggleAutoEntry(); }, Input::None},
      {"DesignCheckForm", "Procedures", "Design &Check Form", [] { DesignCheckForm(); }, Input::Window}};
  for (const DesignedReport& d : kDesignedReports) {
    all.push_back({d.procedure, "Reports", std::string("&Designed ") + d.title + "...",
                   [d] { PrintDesignedReport(d.procedure, d.layout); }, Input::Window});
    all.push_back({std::string("Design") + (d.procedure + 5), "Procedures", std::string("&Design ") + d.title + " Layout",
                   [d] { DesignReportLayout(d.procedure, d.layout); }, Input::Window});
  }
  return all;
}

// The company's "Reports" folder, made when it is missing: the designer's file dialogs open there (a
// dialog offered a folder that does not exist opens in the program's working folder instead).
std::string companyReportsFolder() {
  const std::string folder = cvnpr::DemoLayoutFolder();
  rt::makeFolder(rt::nativePath(folder));
  return folder;
}

// The setup of one country's payroll: its menus offer a company the one of its country (a Canadian
// company keeps provinces and the Canadian federal settings in the rows a US company keeps states and
// its federal settings in).
struct CountryProcedure {
  const char* name;
  bool canada;
};
constexpr CountryProcedure kCountryProcedures[] = {
    {"BrowsePRState", false}, {"BrowsePRProvince", true}, {"UpdatePRFed", false}, {"UpdatePRFedCanada", true}};

bool offeredInCountry(std::string_view name) {
  const bool canada = upperText(rt::clip(COUNTRY.view())) == "CANADA";
  for (const CountryProcedure& c : kCountryProcedures)
    if (rt::equalNoCase(c.name, name)) return c.canada == canada;
  return true;
}

// The menu texts a Canadian company reads in place of the module's own, where these name a state.
struct CanadaCaption {
  const char* name;
  const char* caption;
};
constexpr CanadaCaption kCanadaCaptions[] = {{"BrowsePRWCState", "Workers Comp Rates by Province"},
                                             {"BrowsePRLBState", "General Liability Rates by Province"}};

std::string captionInCountry(const cvnpr::ExportedProcedure& e) {
  if (upperText(rt::clip(COUNTRY.view())) == "CANADA")
    for (const CanadaCaption& c : kCanadaCaptions)
      if (rt::equalNoCase(c.name, e.name)) return c.caption;
  return e.caption;
}

ExportedProcedure fromModule(const cvnpr::ExportedProcedure& e) {
  ExportedProcedure p;
  p.name = e.name;
  p.family = familyOf(e.name);
  // a menu text with an access key before the first character; the module's captions are titles, so a
  // "&" in one is a character, not an access key
  std::string title;
  for (char c : captionInCountry(e)) title += c == '&' ? std::string("&&") : std::string(1, c);
  p.caption = title.empty() ? title : "&" + title;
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
    if (e.caption.empty() || !e.run || !offeredInCountry(e.name)) continue;  // not offered in menus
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
  // no form yet, or a form's name without its folder: in the company's reports folder (made here: a new
  // form is laid out and saved there), as printing looks for it (cvnpr::RunCheckFormFile); the stored
  // form is opened under its whole name, of any length
  companyReportsFolder();
  cvnpr::RunCheckFormFile(form, 1);
}

bool PrintDesignedReport(std::string_view procedure, std::string_view layout) {
  std::string file = rt::joinPath(companyReportsFolder(), layout);
  if (!ui::FileDialog("Print a Designed Report", file, "Report Layouts|*.rpt|All Files|*.*")) {
    GLOBALRESPONSE = 2;  // cancelled: nothing printed
    return false;
  }
  // a layout in the company's folder is named relative to it; one the designer's globals cannot keep
  // whole is refused, saying why
  if (!cvnpr::PointDesignerAt(file)) {
    GLOBALRESPONSE = 2;
    return false;
  }
  FRB::REPORTEDITACTION = 0;
  FRB::USESAVEDDEVMODE = 0;
  return cvnpr::CallExport(procedure);
}

bool DesignReportLayout(std::string_view procedure, std::string_view layout) {
  // a layout saved from the design window goes to the company's reports folder
  if (!cvnpr::PointDesignerAt(companyReportsFolder(), layout)) {
    GLOBALRESPONSE = 2;
    return false;
  }
  FRB::REPORTEDITACTION = 1;
  return cvnpr::CallExport(procedure);
}

bool ToggleAutoEntry() {
  GLO.EASYAUTOENTRY = GLO.EASYAUTOENTRY ? 0 : 1;
  TOGGLEEASYAUTOENTRYPR();
  return GLO.EASYAUTOENTRY != 0;
}

}  // namespace host
