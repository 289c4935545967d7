// The smoke run's cases of the exports: the timesheet CSV and the payroll service transfer of an open
// batch after the demonstration year's last week, and the forms program's files of the year's fourth
// quarter, each written into the smoke run's files folder.
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {

// Tables a case's writer reads, open while it works.
class ExSmokeTables {
 public:
  explicit ExSmokeTables(std::vector<db::File*> files) : files_(std::move(files)) {
    for (db::File* f : files_) fw::access(*f).Open();
  }
  ~ExSmokeTables() {
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) fw::access(**it).Close();
  }
  ExSmokeTables(const ExSmokeTables&) = delete;
  ExSmokeTables& operator=(const ExSmokeTables&) = delete;

 private:
  std::vector<db::File*> files_;
};

// The open batch both timesheet exports write: added once per run.
bool exSmokeBatch(long& batch, std::string& error) {
  static long added = 0;
  if (!added) {
    std::uint16_t b = 0;
    if (!AddDemoYearOpenBatch(b, error)) return false;
    added = b;
  }
  batch = added;
  return true;
}

}  // namespace

std::function<void()> SmokeExportTimesheets(const std::string& filesFolder, std::string& error) {
  long batch = 0;
  if (!exSmokeBatch(batch, error)) return {};
  const std::string file = rt::joinPath(filesFolder, "Timesheets.csv");
  return [batch, file] {
    ExSmokeTables open({&PRB.file(), &PRE.file(), &PRTH.file(), &PRTD.file()});
    (void)WriteTimesheetCsv(batch, true, file, true);   // a failure shows its message
  };
}

std::function<void()> SmokeExportPaychex(const std::string& filesFolder, std::string& error) {
  long batch = 0;
  if (!exSmokeBatch(batch, error)) return {};
  return [batch, filesFolder] {
    ExSmokeTables open({&PRB.file(), &PRE.file(), &PRTH.file(), &PRTD.file(), &PRED.file(), &PRD.file(),
                        &PRDD.file(), &PRTT.file(), &SYS.file()});
    const PayrollServiceResult r = WritePayrollServiceFiles({"DEMO", filesFolder, "", ""}, {batch});
    if (!r.problems.empty())
      ui::Message("The payroll service needs these employees completed first: " + r.problems.front(),
                  "Export Not Written", ui::Icon::Exclamation, ui::Button::Ok);
    else if (!r.written)
      ui::Message(r.error, "Export Not Written", ui::Icon::Exclamation, ui::Button::Ok);
  };
}

std::function<void()> SmokeExportAatrixData(const std::string& filesFolder, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kFormsProgramReport;
    PRLIM.ReportTitle = "Smoke Run Forms";
    PRLIM.UserID = USERID.clip();
    PRLIM.ReportType = "F";
    PRLIM.NameFrom = "F941";
    PRLIM.AccountFrom = "One Quarter";
    PRLIM.JobFrom = "4th Quarter";
    PRLIM.FPFrom = static_cast<std::uint16_t>(kDemoYear);
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the form run cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  return [id, filesFolder] {
    ExSmokeTables open({&PRLIM.file(), &PRE.file(), &PRTR.file(), &PRDET.file(), &SYS.file()});
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    const FormsExchangeResult r = db::get(PRLIM.KEYLIMITID) ? WriteFormsExchangeFiles(filesFolder) : FormsExchangeResult{};
    if (r.noData)
      ui::Message("There are no checks in the date range you selected.", "No Data Found", ui::Icon::Information,
                  ui::Button::Ok);
    else if (!r.written)
      ui::Message(r.error.empty() ? "The form run cannot be read." : r.error, "Export Not Written",
                  ui::Icon::Exclamation, ui::Button::Ok);
  };
}

}  // namespace cvnpr
