// The timesheet import definition form (UpdateTimeImport): one "Timesheet Import" row of PRLIMITS, its
// field list (edited in the shared FieldQ through UpdateTimeImportItem, the names offered in PickQ) and
// its code translations.
#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/exchange/check_import.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "cvnpr/exchange/translation.h"
#include "cvnpr/exchange/import_reader.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/strings.h"
#include "platform/suite/auto_entry.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprimp_timesheets);

namespace cvnpr {
namespace {

using namespace exchange;

constexpr int kTimesheetListEntries = 43;   // 130 characters hold 43 whole entries
constexpr const char* kTifTwoColumns = "28R(2)|~Field #~L@n3@89L(2)|~Field Contents~@s20@";
constexpr const char* kTifFourColumns =
    "28R(2)|~Field #~L@n3@89L(2)|~Field Contents~@s20@33R(2)|~Length~L@n3@49R(2)|~Start Position~L@n3@";

// The stored list as entries of the form, each named by its code ("Unused" for a code not known).
std::vector<FieldQEntry> TimesheetEntries(std::string_view stored) {
  std::vector<FieldQEntry> out;
  for (const FieldEntry& e : LoadFieldList(stored)) out.push_back({0, TimesheetFieldName(e.code), e.length, 0});
  RenumberFieldList(out);
  return out;
}

// The stored text of the entries: code (the name's, "U" for any other) and two-digit length each.
std::string TimesheetListText(const std::vector<FieldQEntry>& entries) {
  FieldList list;
  for (const FieldQEntry& e : entries) list.push_back({TimesheetFieldCode(e.field), e.length});
  return StoreFieldList(list);
}

class TimeImportForm : public FramedWindow {
 public:
  TimeImportForm()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdateTimeImport",
                                    .primary = &PRLIM.file(),
                                    .files = {&PRLIM.file(), &PRTD.file(), &PRTX.file()},
                                    .viewCaption = "View Record",
                                    .insertCaption = "Adding an Electronic Timesheet Device",
                                    .changeCaption = "Changing an Electronic Timesheet Device",
                                    .deleteCaption = "Changing an Electronic Timesheet Device"}) {}
  suite::AutoEntryWindow autoEntry;

  int Init() override {
    SetWindow(ui::loadWindow(cvnprimp_timesheets_templates(), "TIMEIMPORT$FORM"));
    ui::Window& w = W();
    fList_ = w.feq("?FieldList");
    fields_.Init(*this, fList_);
    translations_.Init(*this, w.feq("?TranslateList"), w.feq("?InsertTranslation"));
    EnsureTranslationRelation();   // a deleted definition takes its translations along
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    file_.Bind(w, "?PRLIM:W2Filename");   // shown whole, kept relative to the company folder
    w.procedure = "UpdateTimeImport";
    if (Request == fw::InsertRecord) w.caption += " (New)";
    else if (Request != fw::ViewRecord) w.caption += " (" + PRLIM.ReportTitle.clip() + ")";

    CheckImportForms& st = CheckImportFormState();
    st.FieldQ.clear();
    if (Request == fw::ChangeRecord) st.FieldQ = TimesheetEntries(StoredTimesheetFieldList());
    st.PickQ = TimesheetFieldNames();
    // The built-in definitions keep their layout: only the header flag and the translations change.
    if (IsBuiltInTitle(PRLIM.ReportTitle.view()))
      for (const char* g : {"?DeviceGroup", "?LayoutGroup", "?FieldGroup"}) w.setDisable(w.feq(g), true);
    const suite::EASYAUTOENTRYCLASS* global = ModuleAutoEntry();
    const bool moduleFile = global && !global->DataFile.empty();
    autoEntry.Init(*this, "UpdateTimeImport", w.feq("?OK"),
                   moduleFile ? global->DataFile : AutoEntryFolderFor(INIPATH.clip()) + "AutoEntry.ini",
                   !moduleFile || global->Status != 0);
    autoEntry.AddControl("?PRLIM:ReportTitle");
    autoEntry.AddControl("?PRLIM:W2Filename");
    LineFormat();
    translations_.Load();
    frame.Open(*this, {w.feq("?OK"), fList_, w.feq("?TranslateList")});
    return rc;
  }

  void PrimeFields() override {
    PRLIM.Report = kTimesheetImportReport;
    PRLIM.ReportType = "C";
  }

  int TakeEvent() override {
    translations_.InsertAgain();
    // The Insert key anywhere in the form adds a field.
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && W().enabled(W().feq("?InsertField"))) {
      Press(W().feq("?InsertField"));
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    // a typed file name is kept whole or relative to the company folder, or refused: never cut
    if (f && f == file_.Control() && Request != fw::ViewRecord && Request != fw::DeleteRecord && !file_.Accept()) {
      Select(f);
      return fw::Level::Notify;
    }
    if (InAcceptAll()) return FramedWindow::TakeAccepted();
    if (f == fList_ && KeyCode() == ui::Key::MouseLeft2) return Change();
    if (f == w.feq("?PRLIM:ReportType")) {
      w.update(f);
      LineFormat();
      return fw::Level::Notify;
    }
    if (f == w.feq("?LookupFile")) {
      w.update();
      std::string file = file_.Whole();
      if (ui::FileDialog("Select a Filename", file, "All Files|*.*|Text Files|*.txt")) file_.Choose(file);
      return fw::Level::Notify;
    }
    if (f == w.feq("?InsertField")) return Insert();
    if (f == w.feq("?ChangeField")) return Change();
    if (f == w.feq("?DeleteField")) return Delete();
    if (f == w.feq("?MoveTop") || f == w.feq("?MoveUp") || f == w.feq("?MoveDown") || f == w.feq("?MoveBottom"))
      return Move(f);
    if (f == w.feq("?InsertTranslation") || f == w.feq("?ChangeTranslation") || f == w.feq("?DeleteTranslation")) {
      if (Request == fw::ViewRecord) return fw::Level::Notify;
      translations_.Edit(f == w.feq("?InsertTranslation")   ? fw::InsertRecord
                         : f == w.feq("?ChangeTranslation") ? fw::ChangeRecord
                                                            : fw::DeleteRecord);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int TakeFieldEvent() override {
    ui::Window& w = W();
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && Field() == w.feq("?PRLIM:W2Filename")) {
      Press(w.feq("?LookupFile"));
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }

  int SaveRecord() override {
    StoreTimesheetFieldList(TimesheetListText(CheckImportFormState().FieldQ));
    return FramedWindow::SaveRecord();
  }

 private:
  std::vector<FieldQEntry>& List() { return CheckImportFormState().FieldQ; }

  // The list redrawn in its order, numbered, with start columns; `select` highlighted (0: none).
  void ShowList(long select = 0) {
    std::vector<FieldQEntry>& list = List();
    RenumberFieldList(list);
    fields_.Clear();
    for (const FieldQEntry& e : list) {
      fw::QueueRow& r = fields_.Add();
      r.fields = {std::to_string(e.number), e.field, std::to_string(e.length), std::to_string(e.position)};
      r.id = e.number;
    }
    fields_.Display();
    if (select > 0) fields_.SelectId(select);
  }

  void LineFormat() {
    ui::Window& w = W();
    const bool fixed = PRLIM.ReportType.clip().substr(0, 1) == "F";
    w[fList_].format = ui::ListFormat::parse(fixed ? kTifFourColumns : kTifTwoColumns);
    ShowList(fields_.CurrentId());
    w.display();
  }

  // The entry form on the shared buffer, for the timesheet list.
  void RunItemForm(const char* action) {
    CheckImportForms& st = CheckImportFormState();
    st.ItemAction = action;
    st.ReportType = PRLIM.ReportType.clip();
    st.TimesheetList = true;
    st.PickQ = TimesheetFieldNames();
    UpdateTimeImportItem();
  }

  int Insert() {
    std::vector<FieldQEntry>& list = List();
    if (static_cast<int>(list.size()) >= kTimesheetListEntries) {
      // the stored list holds 43 entries: a 44th would be lost when the definition is saved
      ui::Message("A field list holds at most " + std::to_string(kTimesheetListEntries) + " fields.",
                  "Field List Full", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    CheckImportFormState().ItemNumber = static_cast<int>(list.size()) + 1;
    const std::size_t before = list.size();
    RunItemForm("I");
    ShowList(list.size() > before ? static_cast<long>(list.size()) : 0);
    return fw::Level::Notify;
  }

  int Change() {
    const long id = fields_.CurrentId();
    std::vector<FieldQEntry>& list = List();
    if (id < 1 || id > static_cast<long>(list.size())) return fw::Level::Notify;
    CheckImportFormState().Item = list[static_cast<std::size_t>(id - 1)];
    RunItemForm("C");
    ShowList(id);
    return fw::Level::Notify;
  }

  int Delete() {
    const long id = fields_.CurrentId();
    std::vector<FieldQEntry>& list = List();
    if (id < 1 || id > static_cast<long>(list.size())) return fw::Level::Notify;
    list.erase(list.begin() + (id - 1));
    ShowList(std::min<long>(id, static_cast<long>(list.size())));
    return fw::Level::Notify;
  }

  // Move to Top, Up, Down, to Bottom: the highlighted entry moves and stays highlighted; the first
  // entry does not move up, nor the last one down.
  int Move(int button) {
    ui::Window& w = W();
    const long c = fields_.CurrentId();
    std::vector<FieldQEntry>& list = List();
    const long n = static_cast<long>(list.size());
    if (c < 1 || c > n) return fw::Level::Notify;
    const auto at = list.begin() + (c - 1);
    long to = c;
    if (button == w.feq("?MoveTop") && c >= 2) {
      std::rotate(list.begin(), at, at + 1);
      to = 1;
    } else if (button == w.feq("?MoveUp") && c >= 2) {
      std::iter_swap(at, at - 1);
      to = c - 1;
    } else if (button == w.feq("?MoveDown") && c < n) {
      std::iter_swap(at, at + 1);
      to = c + 1;
    } else if (button == w.feq("?MoveBottom") && c < n) {
      std::rotate(at, at + 1, list.end());
      to = n;
    }
    ShowList(to);
    return fw::Level::Notify;
  }

  fw::QueueListClass fields_;
  TranslationList translations_;
  int fList_ = 0;
  KeptPathEntry file_{PRLIM.W2Filename, kImportFileField};
};

}  // namespace

void UpdateTimeImport() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kPostPayroll)) return;
  TimeImportForm f;
  f.Run();
}

}  // namespace cvnpr
