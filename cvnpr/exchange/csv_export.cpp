// The timesheet CSV export (ExportTimesheets): the timesheet lines of one batch as a comma-separated
// file, one line per timesheet line, with an optional header line.
#include <string>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/shell_services.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprimp_exports);

namespace cvnpr {

const std::string_view kTimesheetCsvHeader =
    "Employee ID,External Employee ID,Timesheet Date,Regular Hours,Overtime Hours,Premium Hours,GL Account,Job ID,"
    "Cost Code,Equipment ID,Cost Category,Description,Record Type,Deduction Number,Certified Craft,Workers Comp Craft,"
    "Workers Comp State,General Liability Craft,General Liability State,Tax State,Unemployment State,Locality,"
    "Locality 2,Finge Benefit Table,Fed Withholding,State Withholding,Other Pay ID,Regular Earnings,Overtime Earnings,"
    "Premium Earnings,Amount";

std::string TimesheetCsvNumber(const rt::Decimal& value) { return value.toString(); }

namespace {

// A text field: written as it stands, unless it holds a comma or a double quote, which would move
// every later field of the line; such a text is enclosed in double quotes with each of its quotes
// doubled, so the line keeps its 31 fields.
std::string csvText(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The description is always enclosed in double quotes; a quote inside it is doubled.
std::string csvQuoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string csvWhole(long long n) { return std::to_string(n); }

// "d1" without its leading blank: 3/06/26; no date gives an empty field.
std::string csvDate(long day) {
  if (day <= 0) return {};
  return rt::trim(rt::format(static_cast<long long>(day), "@d1"));
}

}  // namespace

std::string TimesheetCsvLine() {
  const PRTIMDET_Record& l = PRTD.record();
  std::string s;
  auto field = [&s](const std::string& v) {
    if (!s.empty()) s += ',';
    s += v;
  };
  s = csvWhole(l.EmployeeID);
  field(csvText(PRE.ExternalID.clip()));
  field(csvDate(long(l.Date)));
  field(TimesheetCsvNumber(l.RegHours.value()));
  field(TimesheetCsvNumber(l.OvtHours.value()));
  field(TimesheetCsvNumber(l.PremiumHours.value()));
  field(csvText(l.GLAccount.clip()));
  field(csvText(l.JobID.clip()));
  field(csvText(l.CostCode.clip()));
  field(csvText(l.EquipmentID.clip()));
  field(csvText(l.CostCategory.clip()));
  field(csvQuoted(l.Description.clip()));
  field(csvWhole(l.RecordType));
  field(csvWhole(l.DedNumber));
  field(csvText(l.CertID.clip()));
  field(csvText(l.WCID.clip()));
  field(csvText(l.WCState.view()));
  field(csvText(l.LiabID.clip()));
  field(csvText(l.LBState.view()));
  field(csvText(l.State.view()));
  field(csvText(l.UnempState.view()));
  field(csvText(l.Locality.clip()));
  field(csvText(l.Locality2.clip()));
  field(csvWhole(l.FRTable));
  field(TimesheetCsvNumber(l.FedWithholdingAmount.value()));
  field(TimesheetCsvNumber(l.StateWithholdingAmount.value()));
  field(csvWhole(static_cast<long long>(static_cast<unsigned long>(l.OtherPayID))));
  field(TimesheetCsvNumber(l.RegEarnings.value()));
  field(TimesheetCsvNumber(l.OvtEarnings.value()));
  field(TimesheetCsvNumber(l.PremiumEarnings.value()));
  field(TimesheetCsvNumber(l.Amount.value()));
  return s;
}

TimesheetCsvResult WriteTimesheetCsv(long batch, bool header, std::string_view file, bool showMessages) {
  TimesheetCsvResult r;
  auto fail = [&](std::string text) {
    r.error = std::move(text);
    if (showMessages) ui::Message(r.error, "", ui::Icon::Exclamation, ui::Button::Ok);
    return r;
  };
  // The work file of the data folder, made anew for every export.
  const std::string work = rt::nativePath(rt::joinPath(DATAPATH.clip(), "Export.txt"));
  rt::removeFile(work);
  std::string text;
  if (header) text.append(kTimesheetCsvHeader).append("\r\n");
  PRTH.BatchID = BatchText(batch);
  if (db::set(PRTH.KEYBATCHTIMESHEETID, 1))
    while (db::next(PRTH.file()) && BatchNumber(PRTH.BatchID.view()) == batch) {
      if (PRTH.Type.clip() != "T") {
        ++r.skipped;
        continue;
      }
      PRE.EmployeeID = PRTH.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
      PRTD.DetailID = 0;
      if (db::set(PRTD.KEYTIMESHEETID, 1))
        while (db::next(PRTD.file()) &&
               static_cast<unsigned long>(long(PRTD.TimesheetID)) == static_cast<unsigned long>(PRTH.TimesheetID)) {
          text.append(TimesheetCsvLine()).append("\r\n");
          ++r.lines;
        }
    }
  if (!rt::writeOwnerOnlyFile(work, text))
    return fail("The export could not be prepared in " + work + ": " + fw::ChangesFailureReason() + ".");
  // Copied whole to the chosen name, or the name is left as it was.
  const std::string target = rt::nativePath(file);
  const bool copied = rt::copyOwnerOnlyFile(work, target);
  const std::string why = copied ? std::string() : fw::ChangesFailureReason();
  rt::removeFile(work);
  if (!copied) return fail("The export file " + std::string(file) + " could not be written: " + why + ".");
  r.written = true;
  return r;
}

namespace {

struct TimesheetExportValues {
  std::string FileName;
  long PreviewFile = 1;
  long IncludeHeader = 0;
};

class TimesheetExportWindow : public FramedWindow {
 public:
  TimesheetExportWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "ExportTimesheets",
                                    .files = {&PRB.file(), &PRE.file(), &PRTH.file(), &PRTD.file()},
                                    .ok = "",
                                    .cancel = ""}) {}
  TimesheetExportValues v;
  suite::AutoEntryWindow autoEntry;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprimp_exports_templates(), "EXPORTTIMESHEETS$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?FileName", ui::bind(v.FileName));
    w.bindUse("?PreviewFile", ui::bind(v.PreviewFile));
    w.bindUse("?IncludeHeader", ui::bind(v.IncludeHeader));
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "ExportTimesheets";
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "ExportTimesheets", w.feq("?Proceed"),
                   moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    autoEntry.AddControl("?FileName");
    frame.Open(*this, {w.feq("?Proceed")});
    return rc;
  }

  void Proceed() {
    ui::Window& w = W();
    w.update();
    if (rt::trim(v.FileName).empty()) {
      Select(w.feq("?FileName"));
      return;
    }
    TimesheetCsvResult r;
    {
      ui::WaitCursor busy;
      r = WriteTimesheetCsv(long(PRB.BatchID), v.IncludeHeader != 0, rt::trim(v.FileName), true);
    }
    if (!r.written) return;   // the failure was shown; nothing claims success
    if (r.skipped == 1)
      ui::Message("The export program skipped one timesheet record that was either a handcheck or a voided check.",
                  "Timesheet Record Skipped", ui::Icon::Information, ui::Button::Ok);
    else if (r.skipped > 1)
      ui::Message("The export program skipped " + std::to_string(r.skipped) +
                      " timesheets that were either handchecks or voided checks.",
                  "Timesheet Records Skipped", ui::Icon::Information, ui::Button::Ok);
    // The file is shown by the desktop's program for text files.
    if (v.PreviewFile != 0) ShellOpenDocument(&w, rt::trim(v.FileName));
    else ui::Message("Export Process Complete", "", ui::Icon::Information, ui::Button::Ok);
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?LOOKUPFILE") {
      std::string file = v.FileName;
      if (ui::FileDialog("Indicate an Export Filename", file, "Text Files|*.txt|All Files|*.*", ui::FileFlag::Save)) {
        v.FileName = file;
        w.display(w.feq("?FileName"));
      }
      return fw::Level::Notify;
    }
    if (use == "?PROCEED") {
      autoEntry.TakeEvent();   // the type-ahead remembers the file name
      Proceed();
      return fw::Level::Notify;
    }
    if (use == "?CANCEL") {
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    if (w.event() == ui::Event::AlertKey && w.keyCode() == ui::Key::F2 && w.field() == w.feq("?FileName")) {
      Press(w.feq("?LookupFile"));
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }
};

}  // namespace
}  // namespace cvnpr

void ExportTimesheets() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  cvnpr::TimesheetExportWindow w;
  w.Run();
}
