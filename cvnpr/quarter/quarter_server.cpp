// The quarter-end dispatcher, its state settings check, and the FUTA over-limit window.
#include <string>

#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/warnings.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_data.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprqtr_base);

namespace cvnpr {

std::string QuarterReportName(const std::string& type, const std::string& format) {
  const std::string t = rt::clip(type), f = rt::clip(format);
  if (t == "F") return "Federal End of Quarter Reports";
  if (t == "L") return "Local End of Quarter Report";
  if (t == "1") return "Form 941";
  if (t == "4") return "Form 944";
  if (t == "0") return "Form 940";
  if (t == "S") {
    if (f == "1") return "Standard Format State End of Quarter Report";
    if (f == "2") return "Earnings Register for State Tax Withholdings";
    if (f == "3") return "State Unemployment Quarterly Tax Report";
    if (f == "4") return "Employer's Quarterly Wage Report";
    if (f == "5") return "Health Insurance Contribution Report";
  }
  return {};
}

void TakeStateBackup() {
  std::vector<PRSTATE_Record> copy;
  const bool wasOpen = PRS.file().isOpen();
  if (!wasOpen) fw::access(PRS.file()).Open();
  if (db::set(PRS.file()))
    while (db::next(PRS.file())) copy.push_back(PRS);
  if (!wasOpen) fw::access(PRS.file()).Close();
  std::lock_guard lk(QuarterEndMutex());
  QuarterEnd().StateBackupQueue = std::move(copy);
}

namespace {

// States of the copy that the table no longer holds, in the copy's order.
std::vector<PRSTATE_Record> qtrMissingStates() {
  std::vector<PRSTATE_Record> copy;
  {
    std::lock_guard lk(QuarterEndMutex());
    copy = QuarterEnd().StateBackupQueue;
  }
  std::vector<PRSTATE_Record> missing;
  for (const PRSTATE_Record& r : copy) {
    PRS.StateID = r.StateID;
    if (!db::get(PRS.KEYSTATEID)) missing.push_back(r);
  }
  return missing;
}

// Puts the missing states back as the copy holds them; the rows the table holds stay as they are
// (they may carry changes made since the copy was taken).
void qtrRepairStates(const std::vector<PRSTATE_Record>& missing, const std::string& report) {
  if (!fw::BeginChanges({&PRS.file()}, 5, "The repair of the state settings")) return;
  for (const PRSTATE_Record& r : missing) {
    static_cast<PRSTATE_Record&>(PRS) = r;
    if (!db::add(PRS.file())) ui::Message(rt::error() + " Adding PRState", "", ui::Icon::Exclamation, "&OK");
  }
  if (!fw::CommitChanges("The repair of the state settings")) return;
  ui::Message("It has been determined that the State Settings file was damaged by|the printing of the " + report +
                  ".|The State Settings file has been repaired, but Tessaly would like|to know about this so we "
                  "can find and fix the underlying problem.|Please call Tessaly Support at " +
                  std::string(kSupportTelephone) +
                  " and report the problem|at this time. If you are not able to do so now, please make a print|screen "
                  "copy of this message and report it when convenient.",
              "Damaged File Repaired, Please Report to Tessaly", ui::Icon::Information, "&OK");
}

}  // namespace

}  // namespace cvnpr

void PRINTENDOFQUARTERSERVER() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  OpenTableWithRecovery(PRS.file(), 1, 0, 0, 1);
  const bool alreadyOpen = rt::errorCode() == 52;
  // the count label: a count day of 0 (a row never opened in the form) counts on the 12th
  const int day = PRLIM.NonTaxDeductions == 0 ? 12 : PRLIM.NonTaxDeductions;
  QuarterEnd().DAYOFMONTHPROMPT = CountDayLabel(day);
  const std::string type = PRLIM.StateFederal.clip();
  const std::string format = PRLIM.ReportType.clip();
  const std::string data = DATAPATH.clip();
  if (type == "F") {
    PDFFILENAME = rt::joinPath(data, "Federal Quarter End Report.pdf");
    EMAILME = 0;
    GeneratePdfFlag = 0;
    CallExport("PrintFedEndOfQuarter");
  } else if (type == "S") {
    PDFFILENAME = rt::joinPath(data, "State Quarter End Report.pdf");
    EMAILME = 0;
    GeneratePdfFlag = 0;
    static const char* const formats[] = {"PrintStateEndofQuarter", "PrintStateEndofQuarter2",
                                          "PrintStateEndofQuarter3", "PrintStateEndofQuarter4",
                                          "PrintStateEndofQuarter5"};
    const long n = rt::numberFromText(format).toLong();
    if (n >= 1 && n <= 5) CallExport(formats[n - 1]);
  } else if (type == "L") {
    PDFFILENAME = rt::joinPath(data, "Local Quarter End Report.pdf");
    EMAILME = 0;
    CallExport("PrintLocalEndOfQuarter");
  } else if (type == "1") {
    CallExport("Update941Limits");
  } else if (type == "4") {
    CallExport("Update944Limits");
  } else if (type == "0") {
    CallExport("Update940Limits");
  }
  // the state settings against the copy the list took
  const std::vector<PRSTATE_Record> missing = qtrMissingStates();
  if (!missing.empty()) qtrRepairStates(missing, QuarterReportName(type, format));
  if (!alreadyOpen) fw::access(PRS.file()).Close();
}

// ---------------------------------------------------------------------------------------------------

namespace {

class AdjustFutaWindow : public cvnpr::FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  fw::QueueListClass list;
  std::vector<cvnpr::FutaOverLimitEntry> rows;
  int Init() override {
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    list.Init(*this, Feq("?List"));
    long id = 0;
    for (const cvnpr::FutaOverLimitEntry& e : rows) {
      auto& r = list.Add();
      r.fields = {std::to_string(e.FOQEMPLOYEEID), e.FOQEMPLOYEENAME, e.FOQFUTAABLE.toString(2)};
      r.id = ++id;
    }
    list.Display();
    frame.Open(*this, {Feq("?List")});
    return rc;
  }
};

}  // namespace

void AdjustFUTA() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprqtr_base_templates();
  GLOBALREQUEST = 0;
  AdjustFutaWindow wm({.procedure = "AdjustFUTA", .templateFile = "cvnpr$cvnpreoq", .label = "P255$WINDOW"});
  {
    std::lock_guard lk(cvnpr::QuarterEndMutex());
    wm.rows = cvnpr::QuarterEnd().FutaOverLimitQueue;
  }
  wm.CloseResponse = fw::RequestCancelled;
  wm.Run();
}
