// The saved W-2 settings: their list and their settings form, on the report kit.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/suite/letter_case.h"
#include "platform/suite/report_services.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprw2);

namespace cvnpr {

// The folder and the file name kept in a W-2 setting's file field: "folder^name"; an older value
// without "^" is a whole path (split at its last "\" or "/" when it names a file with a dot), a
// folder, or a bare file name without its folder ("W2Report2024.txt": no separator, not a drive). A
// folder inside the company folder is kept relative to it (ShownPathName gives it whole).
void SplitW2FileField(const std::string& stored, std::string& folder, std::string& file) {
  const std::string s = rt::clip(stored);
  folder.clear();
  file.clear();
  if (const auto caret = s.find('^'); caret != std::string::npos) {
    folder = s.substr(0, caret);
    file = s.substr(caret + 1);
  } else if (const auto slash = s.find_last_of("\\/");
             s.find('.') != std::string::npos && slash != std::string::npos) {
    folder = s.substr(0, slash);
    file = s.substr(slash + 1);
  } else if (slash == std::string::npos && !IsAbsolutePath(s)) {
    file = s;
  } else {
    folder = s;
  }
}

}  // namespace cvnpr

namespace {

std::string w2f_DefaultFileName(int year) { return "W2Report" + std::to_string(year) + ".txt"; }

// The setting keeps the folder and the file name as "folder^name" in 60 characters, the folder
// relative to the company folder when it lies inside it.
constexpr std::size_t kW2fFileFieldWidth = 60;

// The folder as the setting keeps it.
std::string w2f_KeptFolder(const std::string& folder) {
  return cvnpr::KeepPath(folder, kW2fFileFieldWidth).kept;
}

bool w2f_FileFieldFits(const std::string& folder, const std::string& name) {
  return w2f_KeptFolder(folder).size() + 1 + name.size() <= kW2fFileFieldWidth;
}

bool w2f_Writable(const std::string& folder) {
  return !folder.empty() && rt::isFolder(folder) && ::access(folder.c_str(), W_OK) == 0;
}

std::string w2f_NoTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// The user's documents folder: "Documents" in his home folder, else the home folder itself.
std::string w2f_DocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  const std::string documents = rt::joinPath(w2f_NoTrailingSlash(home), "Documents");
  return rt::isFolder(documents) ? documents : w2f_NoTrailingSlash(home);
}

// The folder proposed for the electronic file: the company's folder, beside its other files (kept
// relative to itself, it fits whatever its length); the user's documents folder when the company's
// cannot be written here. A folder that does not fit the setting with the file name is never
// proposed: when neither is left the entry stays blank for the user to choose one.
std::string w2f_ProposedFolder(const std::string& name) {
  const std::string company = w2f_NoTrailingSlash(DATAPATH.clip());
  for (const std::string& folder : {company, w2f_DocumentsFolder()})
    if (w2f_Writable(folder) && w2f_FileFieldFits(folder, name)) return folder;
  return {};
}

// The help topics of the form: the first tab's, and the one of the other two.
constexpr const char* kW2fHelpFormats = "html/PR_W2_Forms_Year_End.htm#pr_w2_insert_or_change_a_w2_report";
constexpr const char* kW2fHelpOptions = "html/PR_W2_Forms_Year_End.htm#pr_w2_forms_options_defined";

void w2f_Print(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  PrintW2Server();
  if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
}

void w2f_Defaults(db::File&) { cvnpr::W2SettingDefaults(); }

// The unemployment quarter of a year's file: the quarter of the year's last posted checks; a year
// without posted checks its fourth, its last.
int w2f_QuarterOfLastChecks(int year) {
  int quarter = 4;
  cvnpr::QuarterOfLastChecks(year, quarter);   // left at 4 when the year has none
  return quarter;
}

}  // namespace

void cvnpr::W2SettingDefaults() {
  PRLIM.ReportType = "A";
  PRLIM.StateFederal = "N";
  PRLIM.ReportBasedOn = "N";
  PRLIM.Orientation = "R";
  PRLIM.PrintOrder = "N";
  PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()));
  PRLIM.NonTaxDeductions = 1;
  // A company that keeps localities has their tax on its W-2s (boxes 18 to 20) unless the clerk says not.
  {
    fw::access(PRLO.file()).Open();
    PRLIM.LocalTax = db::records(PRLO.file()) > 0 ? 1 : 0;
    fw::access(PRLO.file()).Close();
  }
  PRLIM.JobTo = "Normal";
  // The unemployment quarter of the file's state records: the quarter of the year's last checks (in
  // December the fourth once they are posted); a year without posted checks the fourth, its last.
  PRLIM.Quarter = static_cast<std::uint8_t>(w2f_QuarterOfLastChecks(PRLIM.W2Year));
  // No folder and file name yet: the form proposes them (a proposal kept here could be cut to the
  // field's width before the form shows it).
  PRLIM.W2Filename = "";
}

namespace {

void w2f_DeleteLists(unsigned long id) {
  fw::access(LL.file()).Open();
  for (;;) {
    LL.LimitFile = "PRLimits";
    LL.LimitID = id;
    LL.FieldName = "";
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
    if (!db::del(LL.file())) break;
  }
  fw::access(LL.file()).Close();
}

// An employee's name as the range sorts it: last, first, middle.
std::string w2f_SortName() {
  return rt::upper(rt::clip(PRE.LastName.clip()) + rt::clip(PRE.FirstName.clip()) + PRE.Middle.clip());
}

class W2LimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowFrame frame;
  suite::AutoEntryWindow autoEntry;
  suite::SpellCheckObject spell;
  std::string personalId, noticeEmail, folder, fileName, stateChoice, fromChoice, toChoice, noticeMethod, reportSdi;
  std::string ssLimit;
  int yearShown = 0;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    yearShown = PRLIM.W2Year;
    frame.help.Init(*this);
    ui::Window& w = W();
    // what a row stored blank shows
    if (PRLIM.JobTo.clip().empty()) PRLIM.JobTo = "Normal";
    const std::string payer = PRLIM.Orientation.clip();
    if (payer.size() != 1 || std::string("RMAFXHQ").find(payer) == std::string::npos) PRLIM.Orientation = "R";
    if (PRLIM.PrintOrder.clip().empty()) PRLIM.PrintOrder = "N";
    noticeMethod = std::to_string(PRLIM.NoticeMethod);
    noticeEmail = rt::clip(std::string(PRLIM.NoticeEmailHead.view()) + PRLIM.NoticeEmailTail.clip());
    cvnpr::SplitW2FileField(PRLIM.W2Filename.clip(), folder, fileName);
    folder = cvnpr::ShownPathName(folder);   // shown whole
    if (folder.empty() && fileName.empty()) {
      fileName = w2f_DefaultFileName(PRLIM.W2Year);
      folder = w2f_ProposedFolder(fileName);
    }
    personalId = PRLIM.EFilePIN.clip().substr(0, 8);
    cvnpr::W2Module().PERSONALIDENTIFICATIONNUMBER = personalId;
    reportSdi = PRLIM.IncludeLocalitySummary == 0 ? "1" : "0";
    // the states and the employees the drop lists offer
    std::string states = "All|#";
    bool sdiState = false;
    fw::access(PRS.file()).Open();
    db::clear(PRS.file());
    if (db::set(PRS.KEYSTATEID))
      while (db::next(PRS.file())) {
        const std::string s = PRS.StateID.clip();
        states += "|" + s + "|#" + s;
        if (s == "CA" || s == "RI") sdiState = true;
      }
    fw::access(PRS.file()).Close();
    stateChoice = PRLIM.StateID.clip();
    std::string employees = "|#0";
    fw::access(PRE.file()).Open();
    db::clear(PRE.file());
    if (db::set(PRE.KEYEMPLOYEENAME))
      while (db::next(PRE.file()))
        employees += "|" + PRE.FullName.clip() + "|#" + std::to_string(PRE.EmployeeID);
    fw::access(PRE.file()).Close();
    fromChoice = std::to_string(PRLIM.EmployeeFrom);
    toChoice = std::to_string(PRLIM.EmployeeTo);
    if (int f = Feq("?StateList")) w[f].items = ui::parseItems(states);
    for (const char* u : {"?EmployeeFromList", "?EmployeeToList"})
      if (int f = Feq(u)) w[f].items = ui::parseItems(employees);
    w.bindUse("?PersonalID", ui::bindValue(personalId));
    w.bindUse("?NoticeEmail", ui::bindValue(noticeEmail));
    w.bindUse("?Folder", ui::bindValue(folder));
    w.bindUse("?FileName", ui::bindValue(fileName));
    w.bindUse("?StateList", ui::bindValue(stateChoice));
    w.bindUse("?EmployeeFromList", ui::bindValue(fromChoice));
    w.bindUse("?EmployeeToList", ui::bindValue(toChoice));
    w.bindUse("?NoticeMethod", ui::bindValue(noticeMethod));
    w.bindUse("?ReportSDI", ui::bindValue(reportSdi));
    if (int f = Feq("?ReportSDI")) w.setHide(f, !sdiState);
    ShowLimit();
    ApplyRules();
    InitAutoEntry();
    ShowHelpTopic();
    frame.Open(*this, {Feq("?OK")});
    spell.Init(*this);
    return rc;
  }

  // The text entries that remember what was saved in them and offer it again (type-ahead).
  void InitAutoEntry() {
    const suite::EASYAUTOENTRYCLASS* global = cvnpr::ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "UpdateW2Limits", Feq("?OK"),
                   moduleFile ? global->DataFile : cvnpr::AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    for (const char* u : {"?PRLIM:ReportTitle", "?PRLIM:Filename", "?PRLIM:FieldList", "?PRLIM:NameTo",
                          "?PRLIM:NameFrom", "?PersonalID", "?NoticeEmail", "?Folder", "?FileName"})
      autoEntry.AddControl(u);
  }

  // Help opens the first tab's topic while it is in front, else the options' topic.
  void ShowHelpTopic() {
    const int sheet = Feq("?Sheet");
    W().help = !sheet || W().choice(sheet) <= 1 ? kW2fHelpFormats : kW2fHelpOptions;
  }

  int TakeNewSelection() override {
    if (Field() && Field() == Feq("?Sheet")) {
      W().update(Field());
      ShowHelpTopic();
    }
    return LimitsForm::TakeNewSelection();
  }

  int TakeEvent() override {
    if (frame.TakeEvent()) return fw::Level::Notify;
    return LimitsForm::TakeEvent();
  }
  int Kill() override {
    frame.Close();
    return LimitsForm::Kill();
  }

  void ShowLimit() {
    cvnpr::W2Module().SSLIMIT = PRLIM.W2Year ? cvnpr::W2WageBase(PRLIM.W2Year) : rt::Decimal(0);
    if (int f = Feq("?SSLimit")) W().setText(f, rt::format(cvnpr::W2Module().SSLIMIT, "@n-14.2"));
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    if (int g = Feq("?EFileGroup")) w.setDisable(g, PRLIM.IncludeGL != 1);
    const bool email = noticeMethod == "1";
    for (const char* u : {"?NoticeEmail", "?NoticeEmailPrompt"})
      if (int f = Feq(u)) w.setDisable(f, !email);
    const int selection = PRLIM.SelectedEmployees;
    for (const char* u : {"?FromPrompt", "?EmployeeFromList", "?ToPrompt", "?EmployeeToList"})
      if (int f = Feq(u)) w.setHide(f, selection != 1);
    if (int f = Feq("?EditList")) w.setHide(f, selection != 2);
    if (locked_) {
      for (const char* g : {"?FormatsGroup", "?PrintingGroup"})
        if (int f = Feq(g)) w.setDisable(f, true);
    }
    w.display();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f) return LimitsForm::TakeAccepted();
    // Save and Print writes the row as OK does: checked, with the entries the row keeps in its own
    // shape (the user id, the file's folder and name, the state, the range, the notice address), and
    // only then runs the W-2 server on it.
    if (f == Feq("?SaveAndPrint") && Request != fw::ViewRecord && Request != fw::DeleteRecord) {
      Update();
      if (!ReadyToSave()) return fw::Level::Notify;
      Store();
      PRLIM.ModifyDate = rt::today();
      return LimitsForm::TakeAccepted();
    }
    if (f == Feq("?PRLIM:W2Year")) {
      const int quarterOfYearBefore = w2f_QuarterOfLastChecks(yearShown);
      Update();
      // "Unemp Quarter" follows the year while it is still the one the year before gave: the file of
      // last year made in January after the first run is of last year's fourth quarter, not this
      // year's first.
      if (PRLIM.W2Year != yearShown && PRLIM.Quarter == quarterOfYearBefore)
        PRLIM.Quarter = static_cast<std::uint8_t>(w2f_QuarterOfLastChecks(PRLIM.W2Year));
      yearShown = PRLIM.W2Year;
      ShowLimit();
      fileName = w2f_DefaultFileName(PRLIM.W2Year);
      W().display();
    } else if (f == Feq("?PRLIM:SelectedEmployees") || f == Feq("?NoticeMethod") || f == Feq("?PRLIM:IncludeGL")) {
      Update();
      ApplyRules();
    } else if (f == Feq("?EmployeeFromList")) {
      Update();
      if (toChoice.empty() || toChoice == "0") toChoice = fromChoice;
      W().display();
    } else if (f == Feq("?EditList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
    } else if (f == Feq("?UserDefined")) {
      Update();
      cvnpr::EditLimitUserDefined(PRLIM.LimitID);
      return fw::Level::Notify;
    } else if (f == Feq("?FolderButton")) {
      Update();
      std::string chosen = folder;
      if (ui::FileDialog("Select a Folder for the exported file", chosen, "*.*", ui::FileFlag::Directory))
        folder = chosen;
      W().display();
      return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }

  int TakeFieldEvent() override {
    // The year entry entered holding 0 offers last year.
    if (Event() == ui::Event::Selected && Field() == Feq("?PRLIM:W2Year") && PRLIM.W2Year == 0) {
      PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()) - 1);
      W().display(Field());
    }
    if (Event() == ui::Event::AlertKey && Field() == Feq("?Folder") && KeyCode() == ui::Key::F2) {
      Press(Feq("?FolderButton"));
      return fw::Level::Notify;
    }
    return LimitsForm::TakeFieldEvent();
  }

  int TakeCompleted() override {
    if (Request != fw::ViewRecord && Request != fw::DeleteRecord) {
      Update();
      if (!ReadyToSave()) return fw::Level::Notify;
      Store();
    }
    return LimitsForm::TakeCompleted();
  }

  // The checks before a save: an electronic file notified by e-mail needs the address, and its
  // folder and file name must fit the setting whole (a path cut to fit would name another place).
  bool ReadyToSave() {
    if (PRLIM.IncludeGL == 1 && noticeMethod == "1" && rt::clip(noticeEmail).empty()) {
      ui::Message("Please supply an Email address.", "NOTE", ui::Icon::None, ui::Button::Ok);
      Select(Feq("?NoticeEmail"));
      return false;
    }
    const std::string f = rt::clip(folder), n = rt::clip(fileName);
    // a file without a folder would land wherever the program happens to run
    if (PRLIM.IncludeGL == 1 && f.empty()) {
      ui::Message("Please choose the folder of the electronic file.", "NOTE", ui::Icon::Exclamation, ui::Button::Ok);
      Select(Feq("?Folder"));
      return false;
    }
    if (PRLIM.IncludeGL == 1 && !w2f_FileFieldFits(f, n)) {
      ui::Message("The folder and the file name of the electronic file are " +
                      std::to_string(w2f_KeptFolder(f).size() + n.size()) +
                      " characters together; a W-2 setting keeps " + std::to_string(kW2fFileFieldWidth - 1) +
                      " at most.|Choose a shorter folder or file name.",
                  "NOTE", ui::Icon::Exclamation, ui::Button::Ok);
      Select(Feq("?Folder"));
      return false;
    }
    return true;
  }

  // The entries the row keeps in its own shape.
  void Store() {
    PRLIM.StateID = stateChoice == "All" ? std::string() : stateChoice;
    PRLIM.EmployeeFrom = static_cast<std::uint16_t>(rt::numberFromText(fromChoice).toLong());
    PRLIM.EmployeeTo = static_cast<std::uint16_t>(rt::numberFromText(toChoice).toLong());
    // a range chosen the wrong way round is kept in name order
    if (PRLIM.EmployeeFrom && PRLIM.EmployeeTo) {
      fw::access(PRE.file()).Open();
      PRE.EmployeeID = PRLIM.EmployeeFrom;
      const std::string from = db::get(PRE.KEYEMPLOYEEID) ? w2f_SortName() : std::string();
      PRE.EmployeeID = PRLIM.EmployeeTo;
      const std::string to = db::get(PRE.KEYEMPLOYEEID) ? w2f_SortName() : std::string();
      fw::access(PRE.file()).Close();
      if (to < from) std::swap(PRLIM.EmployeeFrom, PRLIM.EmployeeTo);
    }
    cvnpr::W2Module().PERSONALIDENTIFICATIONNUMBER = rt::clip(personalId).substr(0, 8);
    PRLIM.EFilePIN = cvnpr::W2Module().PERSONALIDENTIFICATIONNUMBER;
    PRLIM.NoticeMethod = static_cast<std::uint8_t>(rt::numberFromText(noticeMethod).toLong());
    const std::string mail = rt::pad(noticeEmail, 40);
    PRLIM.NoticeEmailHead = mail.substr(0, 30);
    PRLIM.NoticeEmailTail = mail.substr(30, 10);
    PRLIM.IncludeLocalitySummary = reportSdi == "1" ? 0 : 1;
    const std::string f = rt::clip(folder), n = rt::clip(fileName);
    // Without the electronic file a folder and name that do not fit are not kept (the form proposes
    // them again); they are never kept cut.
    const bool keep = !(f.empty() && n.empty()) && w2f_FileFieldFits(f, n);
    PRLIM.W2Filename = keep ? w2f_KeptFolder(f) + "^" + n : std::string();
  }
};

}  // namespace

void UpdateW2Limits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprw2_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateW2Limits",
              .templateFile = "cvnpr$cvnprw2",
              .label = "UPDATEW2LIMITS$FORM",
              .files = {&LL.file(), &PRE.file(), &PRS.file(), &USR.file()},
              .viewCaption = "View Record"};
  d.reportName = cvnpr::kW2Report;
  d.currentUser = USERID.clip();
  d.itemName = "W-2 Report";
  d.users = &USR.file();
  d.defaults = w2f_Defaults;
  d.deleteLists = w2f_DeleteLists;
  d.print = w2f_Print;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.letterCase = [](std::string_view request) { return GETCASE(request); };   // the user's kept case
  W2LimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseW2Limits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprw2_templates();
  cvnpr::AddFederalYears();
  fw::LimitsListDesc d;
  d.procedure = "BrowseW2Limits";
  d.templateFile = "cvnpr$cvnprw2";
  d.label = "P22$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kW2Report;
  d.currentUser = USERID.clip();
  d.form = UpdateW2Limits;
  d.print = w2f_Print;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&LL.file(), &ML.file(), &PRD.file(), &PRE.file(), &PRED.file(), &PRP.file()};
  d.favourites = &ML.file();
  d.favouriteName = "P/R W2 Report";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  d.emptyListText =
      "This report cannot be printed without first creating a 'Report Format' with the desired report limits.  Press "
      "the Insert button to create a report format.";
  fw::BrowseLimits(d);
}
