// The smoke run's cases of the W-2 forms: Copy A of the demonstration year on blank paper, and its W-3.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace cvnpr {

namespace {

// Adds a W-2 setting of the demonstration year as the form makes a new one, printing on blank paper, builds its rows and leaves
// its id in REPORTFILTER, as the W-2 server does before it calls a layout.
bool w2f_SmokeSetting(const char* title, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    // what a new setting of the form starts with (the localities' boxes where the company keeps them)
    W2SettingDefaults();
    PRLIM.Report = kW2Report;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.ReportBasedOn = "A";
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return false;
  if (!BuildW2Queue(&error) && error.empty()) error = "no W-2 was built for the demonstration year";
  if (!error.empty()) return false;
  BuildAdditionalW2s();
  REPORTFILTER = std::to_string(id);
  W2Module().PreformattedForms = 1;
  W2Module().W2CopyKind = "Fed";
  EMAILME = 0;
  return true;
}

}  // namespace

std::function<void()> SmokeW2(const std::string&, std::string& error) {
  if (!w2f_SmokeSetting("Smoke Run W-2", error)) return {};
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "W2 Report.pdf");
  return PrintW2;
}

std::function<void()> SmokeW3(const std::string&, std::string& error) {
  if (!w2f_SmokeSetting("Smoke Run W-3", error)) return {};
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "W3 Report.pdf");
  return PrintW3;
}

}  // namespace cvnpr
