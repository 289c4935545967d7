#include "cvnpr/exports.h"

#include <mutex>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/warnings.h"
#include "cvnpr/setup/setup.h"
#include "platform/framework/globals.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::vector<ExportedProcedure>& table() {
  static std::vector<ExportedProcedure> t;
  return t;
}
bool same(std::string_view a, std::string_view b) { return rt::upper(a) == rt::upper(b); }

void add(std::string_view name, std::string_view caption, std::function<void()> run) {
  table().push_back({std::string(name), std::string(caption), std::move(run)});
}

// The module's exported procedures .
void RegisterModuleExports() {
  add("BrowsePREmp", "Employees", BrowsePREmp);
  add("UpdatePREmp", "", UpdatePREmp);
  add("UpdatePREmployeeDeduction", "", UpdatePREmployeeDeduction);
  add("SelectSuper", "Select a Superintendent", SelectSuper);
  add("EditOVPassword", "", EditOVPassword);
  add("UpdatePRFed", "Federal Tax Setup", UpdatePRFed);
  add("UpdatePRFedBrowseDownload", "", UpdatePRFedBrowseDownload);
  add("BrowsePRTaxTabl", "", BrowsePRTaxTabl);
  add("BrowsePRState", "State Setup", BrowsePRState);
  add("BrowsePRProvince", "Province Setup", BrowsePRProvince);
  add("UpdatePRState", "", UpdatePRState);
  add("UpdatePRProvince", "", UpdatePRProvince);
  add("UpdatePRFedCanada", "Canadian Federal Tax Setup", UpdatePRFedCanada);
  add("BrowsePRUnTabl", "", BrowsePRUnTabl);
  add("UpdatePRTaxItm", "", UpdatePRTaxItm);
  add("UpdateCTExemptions", "", UpdateCTExemptions);
  add("UpdateCTCredits", "", UpdateCTCredits);
}

std::vector<ExportedProcedure>& registry() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterModuleExports(); });
  return table();
}

}  // namespace

void RegisterExport(std::string_view name, std::string_view caption, std::function<void()> run) {
  std::lock_guard<std::mutex> g(lock());
  auto& t = registry();
  for (auto it = t.begin(); it != t.end(); ++it)
    if (same(it->name, name)) {
      if (run) {
        it->caption = std::string(caption);
        it->run = std::move(run);
      } else {
        t.erase(it);
      }
      return;
    }
  if (run) t.push_back({std::string(name), std::string(caption), std::move(run)});
}

std::vector<ExportedProcedure> Exports() {
  std::lock_guard<std::mutex> g(lock());
  return registry();
}

std::function<void()> FindExport(std::string_view name) {
  std::lock_guard<std::mutex> g(lock());
  for (const auto& e : registry())
    if (same(e.name, name)) return e.run;
  return {};
}

bool CallExport(std::string_view name) {
  std::function<void()> fn = FindExport(name);
  if (!fn) {
    ShowNumberedWarning(6, name, "");
    GLOBALRESPONSE = fw::RequestCancelled;
    return false;
  }
  fn();
  return true;
}

}  // namespace cvnpr
