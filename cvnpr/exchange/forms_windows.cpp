// The windows of the forms program exchange: the saved form runs (BrowseAatrix), the form of one run
// (UpdateAatrix) and the forms program's folders (SetupAatrix).
#include <string>
#include <vector>

#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/components.h"
#include "platform/framework/globals.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpraatrix);

namespace cvnpr {
namespace {

std::string fwIniFile() { return rt::joinPath(INIPATH.clip(), kFormsProgramIni); }

// A file of the forms program's folders as that program reads them (its own files name folders the
// Windows way): the folder, "\\" and the name.
std::string fwFolderFile(const std::string& folder, std::string_view name) {
  std::string f = rt::clip(folder);
  if (!f.empty() && f.back() != '\\' && f.back() != '/') f += "\\";
  return f + std::string(name);
}

// The type-ahead auto-entry of a window: the module's data file, or "AutoEntry.ini" in the INI folder.
void fwAutoEntry(suite::AutoEntryWindow& a, fw::WindowManager& wm, const char* section, int ok,
                 std::initializer_list<const char*> controls) {
  const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
  const bool moduleFile = global && !global->DataFile.empty();
  a.Init(wm, section, ok, moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
         !moduleFile || global->Status != 0);
  for (const char* c : controls) a.AddControl(c);
}

// One line of the forms program's list of forms ("forms.txt").
struct FormsListEntry {
  std::string name, display, state, type, description;
  long modified = 0;
  int skipPay = 0, period = 0, breakout = 0;
};

std::vector<FormsListEntry> fwReadFormsList(const std::string& dataPath) {
  std::vector<FormsListEntry> all;
  std::string text;
  if (!rt::readFile(rt::nativePath(fwFolderFile(dataPath, "forms.txt")), text)) return all;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t e = text.find('\n', at);
    if (e == std::string::npos) e = text.size();
    std::string line = text.substr(at, e - at);
    at = e + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::size_t p = 0;
    for (int i = 0; i < 8; ++i) {
      const std::size_t t = line.find('\t', p);
      f.push_back(line.substr(p, t == std::string::npos ? std::string::npos : t - p));
      p = t == std::string::npos ? line.size() : t + 1;
    }
    f.push_back(line.substr(std::min(p, line.size())));
    auto num = [](const std::string& s) { return std::atol(rt::trim(s).c_str()); };
    all.push_back({f[0].substr(0, 32), f[1].substr(0, 32), f[2].substr(0, 2), f[3].substr(0, 40), f[8].substr(0, 254),
                   num(f[4]), static_cast<int>(num(f[5])), static_cast<int>(num(f[6])), static_cast<int>(num(f[7]))});
  }
  return all;
}

class FormRunForm : public fw::LimitsForm {
 public:
  using fw::LimitsForm::LimitsForm;
  std::vector<FormsListEntry> all, shown;
  suite::AutoEntryWindow autoEntry;

  int Init() override {
    const int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    // the captions name no title
    if (Request == fw::InsertRecord) W().caption = "Adding a Form";
    if (Request == fw::ChangeRecord) W().caption = "Changing a Form";
    fwAutoEntry(autoEntry, *this, "UpdateAatrix", Feq("?OK"), {"?PRLIM:ReportTitle"});
    SetPeriodItems(PRLIM.AccountFrom.clip() == "One Month"
                       ? "January|February|March|April|May|June|July|August|September|October|November|December"
                       : "1st Quarter|2nd Quarter|3rd Quarter|4th Quarter");
    all = fwReadFormsList(FormsProgramDataPath());
    ui::Control& list = W()[Feq("?FormsList")];
    list.rows = ui::rowsFrom([this] { return static_cast<long>(shown.size()); },
                             [this](long row, int) -> std::string {
                               return row >= 1 && row <= static_cast<long>(shown.size()) ? shown[row - 1].display : "";
                             });
    BuildShown();
    if (Request == fw::ChangeRecord)
      for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].name == PRLIM.NameFrom.clip()) Choose(static_cast<long>(i) + 1);
    ApplySelectionState();
    return rc;
  }

  // The forms of the selection: a state's forms, or the federal ones ("FE"); none for history and draft.
  void BuildShown() {
    shown.clear();
    const std::string type = PRLIM.ReportType.clip();
    if (type == "S" || type == "F")
      for (const auto& f : all)
        if (f.state == (type == "F" ? std::string("FE") : PRLIM.StateID.clip())) shown.push_back(f);
    W()[Feq("?FormsList")].selected = 0;
    if (!shown.empty()) Choose(1);
    W().display();
  }

  // A form is chosen: its period rule decides the period kinds offered.
  void Choose(long row) {
    ui::Window& w = W();
    w[Feq("?FormsList")].selected = row;
    const FormsListEntry& f = shown[static_cast<std::size_t>(row - 1)];
    w.setText(Feq("?Description"), f.description);
    static const char* const kinds[] = {"", "One Year|One Quarter|One Month|Daily|Date Range", "One Year", "One Quarter",
                                        "One Month", "Daily"};
    if (f.period >= 1 && f.period <= 5) {
      w[Feq("?PRLIM:AccountFrom")].items = ui::parseItems(kinds[f.period]);
      PRLIM.AccountFrom = f.period == 1 || f.period == 2 ? "One Year" : f.period == 3 ? "One Quarter" : f.period == 4 ? "One Month" : "Daily";
      if (f.period == 1 || f.period == 2 || f.period == 5) PRLIM.JobFrom = "";
      if (f.period == 5) PRLIM.CheckDateFrom = rt::today();
      KindControls();
    }
    w.display();
  }

  // The period field holds 10 characters ("1st Quarte"): the items keep the whole text on screen and
  // the stored value as the field keeps it, so a quarter shows once chosen and when the form opens.
  void SetPeriodItems(std::string_view from) {
    ui::Control& c = W()[Feq("?PRLIM:JobFrom")];
    c.items = ui::parseItems(from);
    for (ui::ListItem& item : c.items) item.value = item.text.substr(0, PRLIM.JobFrom.size());
  }

  void KindControls() {
    ui::Window& w = W();
    const std::string kind = PRLIM.AccountFrom.clip();
    const int period = Feq("?PRLIM:JobFrom");
    auto dates = [&](bool day, bool range) {
      for (const char* c : {"?PRLIM:CheckDateFrom", "?CalendarDay", "?DatePrompt"}) w.setHide(Feq(c), !day);
      for (const char* c : {"?PRLIM:DateFrom", "?PRLIM:DateTo", "?CalendarFrom", "?CalendarTo", "?FromPrompt", "?ToPrompt"})
        w.setHide(Feq(c), !range);
    };
    if (kind == "One Year") {
      PRLIM.JobFrom = "";
      w.setDisable(period, true);
      dates(false, false);
    } else if (kind == "One Quarter") {
      SetPeriodItems("1st Quarter|2nd Quarter|3rd Quarter|4th Quarter");
      PRLIM.JobFrom = "1st Quarter";
      w.setDisable(period, false);
      dates(false, false);
    } else if (kind == "One Month") {
      SetPeriodItems("January|February|March|April|May|June|July|August|September|October|November|December");
      PRLIM.JobFrom = "January";
      w.setDisable(period, false);
      dates(false, false);
    } else if (kind == "Daily") {
      w.setDisable(period, true);
      PRLIM.CheckDateFrom = rt::today();
      dates(true, false);
    } else if (kind == "Date Range") {
      w.setDisable(period, true);
      PRLIM.DateFrom = rt::today();
      PRLIM.DateTo = rt::today();
      dates(false, true);
    }
    w.display();
  }

  void ApplySelectionState() {
    const std::string type = PRLIM.ReportType.clip();
    W().setDisable(Feq("?PRLIM:StateID"), type != "S");
    W().setDisable(Feq("?FormsList"), type != "S" && type != "F");
  }

  int TakeAccepted() override {
    const int f = Field();
    if (InAcceptAll()) return LimitsForm::TakeAccepted();   // OK's pass keeps the choices made
    if (f == Feq("?PRLIM:ReportType") || f == Feq("?PRLIM:StateID")) {
      Update();
      ApplySelectionState();
      BuildShown();
      return fw::Level::Benign;
    }
    if (f == Feq("?PRLIM:AccountFrom")) {
      Update();
      KindControls();
      return fw::Level::Benign;
    }
    return LimitsForm::TakeAccepted();
  }

  int TakeNewSelection() override {
    if (Field() == Feq("?FormsList")) {
      const long row = W().choice(Feq("?FormsList"));
      if (row >= 1 && row <= static_cast<long>(shown.size())) Choose(row);
    }
    return LimitsForm::TakeNewSelection();
  }

  int TakeCompleted() override {
    const long row = W().choice(Feq("?FormsList"));
    if (row >= 1 && row <= static_cast<long>(shown.size())) PRLIM.NameFrom = shown[static_cast<std::size_t>(row - 1)].name;
    return LimitsForm::TakeCompleted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdateAatrix() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnpraatrix_templates();
  fw::LimitsFormDesc d;
  d.calendars = {{"?CalendarDay", "?PRLIM:CheckDateFrom", "CheckDateFrom"},
                 {"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"},
                 {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.window = {.procedure = "UpdateAatrix",
              .templateFile = "cvnpr$cvnpraatrix",
              .label = "UPDATEAATRIX$FORM",
              .files = {&USR.file(), &SYS.file()},
              .insertCaption = "Adding a Form",
              .changeCaption = "Changing a Form"};
  d.reportName = cvnpr::kFormsProgramReport;
  d.currentUser = USERID.clip();
  d.itemName = "Form";
  d.users = &USR.file();
  d.defaults = [](db::File&) {
    PRLIM.ReportType = "F";
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file())) PRLIM.StateID = SYS.State.clip();
    PRLIM.FPFrom = static_cast<std::uint16_t>(rt::year(rt::today()));
  };
  cvnpr::FormRunForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseAatrix() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnpraatrix_templates();
  const std::string ini = rt::joinPath(INIPATH.clip(), cvnpr::kFormsProgramIni);
  // The folders are stored at once, so their defaults are kept from the first use on.
  rt::putIni(cvnpr::kFormsProgramSection, "AatrixPath", cvnpr::FormsProgramPath(), ini);
  rt::putIni(cvnpr::kFormsProgramSection, "AatrixDataPath", cvnpr::FormsProgramDataPath(), ini);
  fw::LimitsListDesc d;
  d.procedure = "BrowseAatrix";
  d.templateFile = "cvnpr$cvnpraatrix";
  d.label = "BROWSEAATRIX$LIST";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kFormsProgramReport;
  d.currentUser = USERID.clip();
  d.onlyLimitID = GLOBALREPORTLIMIT;
  d.favourites = &ML.file();
  d.favouriteName = cvnpr::kFormsProgramReport;
  // Insert and Change need the forms program's list of forms.
  d.form = [] {
    if ((GLOBALREQUEST == fw::InsertRecord || GLOBALREQUEST == fw::ChangeRecord) &&
        !rt::fileExists(rt::nativePath(rt::joinPath(cvnpr::FormsProgramDataPath(), "forms.txt")))) {
      ui::Message("Either Aatrix Software has not been installed on this machine or is not properly configured.",
                  "Aatrix Configuration Error", ui::Icon::Exclamation, ui::Button::Ok);
      GLOBALRESPONSE = fw::RequestCancelled;
      return;
    }
    UpdateAatrix();
  };
  d.print = [](unsigned long id) {
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    if (db::get(PRLIM.KEYLIMITID)) cvnpr::ExportAatrixData();
  };
  d.files = {&PRE.file(), &PRTR.file(), &PRDET.file(), &SYS.file()};
  d.tabs = {{"?TabTitle", "", "ReportTitle"}, {"?TabUser", "KEYUSERID", "UserID"},
            {"?TabDate", "KEYMODIFYDATE", "ModifyDate"}};
  d.buttons = {{"?Configure", [] { SetupAatrix(); }}};
  fw::BrowseLimits(d);
}

namespace cvnpr {
namespace {

class FormsSetupWindow : public FramedWindow {
 public:
  FormsSetupWindow() : FramedWindow(fw::WindowDesc{.procedure = "SetupAatrix", .ok = "", .cancel = ""}) {}
  std::string path = FormsProgramPath(), dataPath = FormsProgramDataPath();
  suite::AutoEntryWindow autoEntry;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpraatrix_templates(), "SETUPAATRIX$WINDOW"));
    ui::Window& w = W();
    w.bindUse("?AatrixPath", ui::bind(path));
    w.bindUse("?AatrixDataPath", ui::bind(dataPath));
    int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = "SetupAatrix";
    fwAutoEntry(autoEntry, *this, "SetupAatrix", w.feq("?OK"), {"?AatrixPath", "?AatrixDataPath"});
    frame.Open(*this, {w.feq("?OK")});
    return rc;
  }

  static void dropTrailingSlash(std::string& s) {
    s = rt::clip(s);
    if (!s.empty() && (s.back() == '\\' || s.back() == '/')) s.pop_back();
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const std::string use = rt::upper(w[w.field()].use);
    if (use == "?LOOKUPPATH" || use == "?LOOKUPDATAPATH") {
      w.update();
      std::string& target = use == "?LOOKUPPATH" ? path : dataPath;
      std::string folder = target;
      if (ui::FileDialog("Select a Directory", folder, {}, ui::FileFlag::Directory)) target = folder;
      dropTrailingSlash(target);
      if (use == "?LOOKUPPATH") dataPath = fwFolderFile(path, "Aatrix Forms");
      w.display();
      return fw::Level::Notify;
    }
    if (use == "?OK") {
      autoEntry.TakeEvent();   // the type-ahead remembers the folders
      w.update();
      const std::string ini = fwIniFile();
      rt::putIni(kFormsProgramSection, "AatrixPath", rt::clip(path), ini);
      rt::putIni(kFormsProgramSection, "AatrixDataPath", rt::clip(dataPath), ini);
      GLOBALRESPONSE = fw::RequestCompleted;
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    if (use == "?CANCEL") {
      GLOBALRESPONSE = fw::RequestCancelled;
      w.post(ui::Event::CloseWindow);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void SetupAatrix() {
  cvnpr::FormsSetupWindow w;
  w.Run();
}
