// The smoke run's cases of the state wage files: each state of the demonstration year written for
// each quarter into the files folder, from the year's saved setting of that state.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_file.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"

namespace cvnpr {

std::string StateWageSmokeFileName(std::string_view state, int quarter) {
  const std::string q = quarter == 4 ? std::string() : " Q" + std::to_string(quarter);
  if (state == "MA") return "QTRWAGE" + q + ".TXT";
  if (state == "OK") return "OklahomaUI" + q + ".txt";
  return std::string(kFloridaWageFormat) + q + ".txt";
}

std::function<void()> SmokeStateWageFile(std::string_view state, int quarter, const std::string& filesFolder,
                                         std::string& error) {
  const std::string id(state), file = rt::joinPath(filesFolder, StateWageSmokeFileName(state, quarter));
  // The demonstration year's saved setting of the state.
  fw::access(PRLIM.file()).Open();
  bool found = false;
  PRLIMITS_Record setting;
  db::clear(PRLIM.file());
  if (db::set(PRLIM.KEYLIMITID))
    while (!found && db::next(PRLIM.file()))
      if (PRLIM.Report.clip() == kQuarterEndReport && PRLIM.StateFederal.clip() == "S" && PRLIM.StateID.clip() == id) {
        found = true;
        setting = PRLIM.record();
      }
  fw::access(PRLIM.file()).Close();
  if (!found) {
    error = "the demonstration year has no quarter-end setting of the state " + id;
    return {};
  }
  return [id, quarter, file, setting] {
    PRLIM.record() = setting;
    PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
    StateFileValues v;
    v.file = file;   // whole, in a files folder of any length (the setting keeps 100 characters)
    v.format = id == "FL" ? kFloridaWageFormat : id == "MA" ? kMassachusettsWageFormat : kOklahomaWageFormat;
    v.stateAccountNumber = "1234567";
    v.contactName = "SMOKE RUN";
    v.contactPhone = "(502) 555-0100";
    v.amended = "N";
    // The finished file is not opened in a viewer here.
    rt::RecordingLauncher quiet;
    rt::ScopedLauncher scoped(quiet);
    RunStateWageExport(v, nullptr);
  };
}

}  // namespace cvnpr
