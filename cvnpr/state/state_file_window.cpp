// The state wage file export window (ExportStateEOQ) and the run its three layouts share; the error list
// (BrowseW2Errors, PrintW2Errors) is the electronic files' one list (cvnpr/yearend/w2_errors.h).
#include <string>
#include <vector>

#include "cvnpr/frame/kept_path.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/shell_services.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/state/state_file.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/framework/changes.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprst_file);

namespace cvnpr {

namespace {

constexpr const char* kStfileSection = "Tessaly Corvane";
constexpr const char* kStfileAccountKey = "State Account Number";
constexpr const char* kStfileHaltedText =
    "Export Process was halted due to errors.  Please make the necessary corrections before reporting again.";

// How a file name the setting cannot keep is refused.
constexpr PathField kStfileNameField{.kind = "file", .keeper = "a setting", .caption = "Exported File Name"};

std::string stfileIniFile() { return rt::joinPath(INIPATH.clip(), "CVSetup.ini"); }

// The states whose wage files the program writes, by the layouts above; any other state has none.
constexpr const char* kStfileWrittenStates = "Florida, Massachusetts and Oklahoma";

// "The program writes no wage file for Kentucky (KY)." and the states whose files it writes.
void stfileNoWageFile(const std::string& state) {
  const char* name = StateNameOf(state);
  const std::string named = *name ? std::string(name) + " (" + state + ")" : state.empty() ? "this setting's state" : state;
  ui::Message("The program writes no wage file for " + named + ".|Wage files are written for " +
                  kStfileWrittenStates + " only; report this state's wages on its own form.",
              "No Wage File", ui::Icon::Exclamation);
}

}  // namespace

bool RunStateWageExport(const StateFileValues& v, ui::Window* owner) {
  StateWageFile f;
  {
    ui::WaitCursor busy;
    if (v.format == kFloridaWageFormat) f = WriteFloridaUnemploymentFile(v);
    else if (v.format == kMassachusettsWageFormat) f = WriteMassachusettsWageFile(v);
    else if (v.format == kOklahomaWageFormat) f = WriteOklahomaUnemploymentFile(v);
    else return true;
  }
  if (!f.stop.empty()) {
    ui::Message(f.stop, "NOTE...", ui::Icon::Exclamation);
    return true;
  }
  // The file's whole name: the one given, else the setting's (a name kept relative to the company's
  // folder joined with it), never one cut to the setting's width.
  const std::string target = v.file.empty() ? StoredPathName(PRLIM.Filename.clip()) : v.file;
  // The errors are shown before anything is written; an error the agency refuses halts the export.
  // the list is titled by the file it checks ("Oklahoma Wage File Errors"), not as the W-2 file's
  const std::string fileName = v.format.substr(0, v.format.find(' ')) + " Wage File";
  W2ErrorQueue().SetRun(static_cast<unsigned long>(f.records.size()), target, fileName + " Errors");
  if (const long errors = W2ErrorQueue().Records(); errors > 0) {
    ui::Message("File Export found " + std::to_string(errors) + " Error(s).", "NOTE...", ui::Icon::Exclamation);
    BrowseW2Errors();
    const bool goOn = !W2ErrorQueue().AnyRefused() &&
                      ui::Message("Do you wish to continue File Export at this time?", "Question", ui::Icon::Question,
                                  ui::Button::YesNo) == ui::Button::Yes;
    if (!goOn) {
      ui::Message(kStfileHaltedText, "NOTE...", ui::Icon::Exclamation);
      return false;
    }
  }
  // A layout the agency no longer imports is said before anything is written; No writes nothing.
  if (!f.outdated.empty() &&
      ui::Message(f.outdated, kStateFileOutdatedCaption, ui::Icon::Exclamation, ui::Button::YesNo, ui::Button::No) !=
          ui::Button::Yes)
    return true;
  // The file is replaced whole or not at all.
  if (!rt::writeOwnerOnlyFile(rt::nativePath(target), f.text())) {
    ui::Message(fw::ChangesFailureReason() + " Copying File", "NOTE...", ui::Icon::Exclamation);
    return true;
  }
  // where the file went: its name and its folder, whole and as this system names them
  const std::string written = rt::nativePath(target);
  const std::string where = "|The file " + rt::nameOf(written) + " is in the folder " + rt::folderOf(written) + ".";
  ui::Message(f.outdated.empty() ? "File Export is now complete." + where
                                  : "File Export is now complete.|The file is in the layout the agency no longer "
                                    "imports: it will be refused." + where,
              "File Export Complete", ui::Icon::Information);
  ShellOpenDocument(owner, target);
  return true;
}

namespace {

class StateExportWindow : public FramedWindow {
 public:
  StateExportWindow()
      : FramedWindow(fw::WindowDesc{.procedure = "ExportStateEOQ",
                                    .files = {&GLF.file(), &PRDET.file(), &PRLIM.file(), &PRS.file(), &SYS.file(),
                                              &USR.file(), &PRES.file(), &PRE.file(), &PRTR.file(), &PRPS.file()},
                                    .ok = "",
                                    .cancel = ""}) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprst_file_templates(), "EXPORTSTATEEOQ$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?FILEFORMAT", ui::bind(v_.format));
    w.bindUse("?StateAccountNumber", ui::bind(v_.stateAccountNumber));
    w.bindUse("?LOC:ContactName", ui::bind(v_.contactName));
    w.bindUse("?LOC:ContactPhone", ui::bind(v_.contactPhone));
    w.bindUse("?LOC:ContactExtension", ui::bind(v_.contactExtension));
    w.bindUse("?LOC:ContactEmail", ui::bind(v_.contactEmail));
    w.bindUse("?LOC:ContactFax", ui::bind(v_.contactFax));
    w.bindUse("?LOC:AMMENDED", ui::bind(v_.amended));
    // The five latest earnings years, newest first.
    std::string years;
    const long thisYear = rt::year(rt::today());
    for (long y = thisYear; y > thisYear - 5; --y) years += (years.empty() ? "" : "|") + std::to_string(y);
    w.at("?PRLIM:W2Year").items = ui::parseItems(years);
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "ExportStateEOQ";
    file_.Bind(w, "?PRLIM:Filename");   // shown whole, kept relative to the company folder
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry_.Init(*this, "ExportStateEOQ", w.feq("?ExportNow"),
                    moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                    !moduleFile || global->Status != 0);
    for (const char* c : {"?LOC:ContactEmail", "?LOC:ContactExtension", "?LOC:ContactFax", "?LOC:ContactName",
                          "?LOC:ContactPhone", "?PRLIM:Filename", "?StateAccountNumber"})
      autoEntry_.AddControl(c);
    ProposeLayout();
    ContactData();
    v_.stateAccountNumber = rt::getIni(kStfileSection, kStfileAccountKey, "", stfileIniFile());
    w.display();
    frame.Open(*this, {w.feq("?ExportNow")});
    return rc;
  }

  int Kill() override {
    if (HasWindow()) rt::putIni(kStfileSection, kStfileAccountKey, rt::trim(v_.stateAccountNumber), stfileIniFile());
    return FramedWindow::Kill();
  }

  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F7) {
      const int rc = FramedWindow::TakeEvent();
      if (W().focus() && suite::SpellCheckControl(W(), W().focus()))
        ui::Message("The spelling check is complete.", "Spelling", ui::Icon::Information);
      return rc;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    if (f == w.feq("?ExportNow")) {
      ExportNow();
      return fw::Level::Notify;
    }
    // a typed name is kept whole or relative to the company folder, or refused: never cut
    if (f && f == file_.Control() && !file_.Accept()) {
      Select(f);
      return fw::Level::Notify;
    }
    if (f == w.feq("?LookupFile")) {
      w.update();
      std::string file = file_.Whole();
      if (ui::FileDialog("Exported File Name", file, "Text Files|*.txt|All Files|*.*", ui::FileFlag::Save))
        file_.Choose(file);
      return fw::Level::Notify;
    }
    if (f == w.feq("?Close")) {
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

 private:
  StateFileValues v_;
  suite::AutoEntryWindow autoEntry_;
  // the exported file's name: a file in the company's folder is kept relative to it, any other name
  // whole, or refused (never cut to the setting's width)
  KeptPathEntry file_{PRLIM.Filename, kStfileNameField};

  // The layout of the setting's state; the Massachusetts and Oklahoma names offered for their files.
  void ProposeLayout() {
    const std::string state = PRLIM.StateID.clip();
    if (state == "FL") {
      v_.format = kFloridaWageFormat;
    } else if (state == "MA") {
      v_.format = kMassachusettsWageFormat;
      // A name the user chose for the file is kept.
      if (PRLIM.Filename.clip().empty()) PRLIM.Filename = "A:\\QTRWAGE.TXT";
    } else if (state == "OK") {
      v_.format = kOklahomaWageFormat;
      // in the company's folder, and so kept relative to it: any folder's name fits the setting
      PRLIM.Filename = "OklahomaUI.txt";
    }
  }

  // The contact: the signed-on user's name in capitals, the company's phone and fax.
  void ContactData() {
    USR.UserID = USERID.clip();
    if (db::get(USR.KEYUSERID)) {
      std::string name = rt::upper(rt::trim(USR.FirstName.view()));
      if (!rt::trim(USR.MiddleInitial.view()).empty()) name += " " + rt::upper(rt::trim(USR.MiddleInitial.view()));
      name += " " + rt::upper(rt::trim(USR.LastName.view()));
      v_.contactName = name.substr(0, std::min<std::size_t>(27, name.size()));
    }
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file())) {
      v_.contactPhone = rt::clip(SYS.Phone.view()).substr(0, 15);
      v_.contactFax = rt::clip(SYS.Fax.view()).substr(0, 15);
    }
  }

  void ExportNow() {
    ui::Window& w = W();
    w.update();
    // a name typed and not yet accepted is kept (or refused) before anything is written
    if (!file_.Accept()) {
      Select(file_.Control());
      return;
    }
    if (PRLIM.Filename.clip().empty()) {
      ui::Message("Please provide a filename.", "Missing Filename", ui::Icon::Exclamation);
      Select(w.feq("?PRLIM:Filename"));
      return;
    }
    if (v_.format.empty()) {
      stfileNoWageFile(PRLIM.StateID.clip());
      return;
    }
    if (v_.format == kOklahomaWageFormat && rt::trim(v_.stateAccountNumber).empty()) {
      ui::Message("Please provide a state account number.", "Missing Account Number", ui::Icon::Exclamation);
      Select(w.feq("?StateAccountNumber"));
      return;
    }
    if (PRLIM.Quarter < 1 || PRLIM.Quarter > 4) {
      ui::Message("Please choose the quarter to export.", "Missing Time Period", ui::Icon::Exclamation);
      Select(w.feq("?PRLIM:Quarter"));
      return;
    }
    if (!RunStateWageExport(v_, &w)) w.post(ui::Event::CloseWindow);
    w.display();
  }
};

}  // namespace

}  // namespace cvnpr

void ExportStateEOQ() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  // a state without a wage file says so when its export is chosen, before any window
  const std::string state = PRLIM.StateID.clip();
  if (state != "FL" && state != "MA" && state != "OK") {
    cvnpr::stfileNoWageFile(state);
    return;
  }
  cvnpr::StateExportWindow w;
  w.Run();
}
