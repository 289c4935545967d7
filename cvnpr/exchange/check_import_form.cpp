// The hand-check import definition form (UpdateCheckImport) and the entry forms of its two field lists
// (UpdateTimeImportItem, UpdateTimeImportItem2); UpdateTimeImportItem also edits the timesheet
// definition's list (UpdateTimeImport), whose names it finds in PickQ.
#include <string>
#include <vector>

#include "cvnpr/exchange/check_import.h"
#include "cvnpr/exchange/translation.h"
#include "cvnpr/exports.h"
#include "cvnpr/exchange/import_reader.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/db/file.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprimp_checks);

namespace cvnpr {
namespace {

constexpr const char* kCifTwoColumns = "28R(2)|~Field #~L@n3@89L(2)|~Field Contents~@s20@";
constexpr const char* kCifFourColumns =
    "28R(2)|~Field #~L@n3@89L(2)|~Field Contents~@s20@33R(2)|~Length~L@n3@49R(2)|~Start Position~L@n3@";

// ---- one entry of a field list ------------------------------------------------------------------------

class ImportItemForm : public FramedWindow {
 public:
  explicit ImportItemForm(bool detail)
      : FramedWindow(fw::WindowDesc{.procedure = detail ? "UpdateTimeImportItem2" : "UpdateTimeImportItem",
                                    .files = {}}),
        detail_(detail) {}

  int Init() override {
    CheckImportForms& st = CheckImportFormState();
    kept_ = st.Item;
    // A new entry of a hand-check list starts as "Not Used" (offered only then), one of the timesheet
    // list as "Unused".
    const bool notUsed = st.ItemAction == "I" && !st.TimesheetList;
    if (st.ItemAction == "I") {
      st.Item = FieldQEntry{};
      st.Item.number = st.ItemNumber;
      st.Item.field = notUsed ? "Not Used" : "Unused";
    }
    SetWindow(ui::loadWindow(cvnprimp_checks_templates(), "IMPORTITEM$FORM"));
    ui::Window& w = W();
    std::string items;
    for (const std::string& n : detail_ ? st.PickQ2 : st.PickQ) items += (items.empty() ? "" : "|") + n;
    if (notUsed) items = "Not Used|" + items;   // the name a new entry starts with
    w[w.feq("?FQFIELD")].items = ui::parseItems(items);
    w.bindUse("?FQFIELD", ui::bind(st.Item.field));
    w.bindUse("?FQLENGTH", ui::bind(st.Item.length));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    w.procedure = desc.procedure;
    const bool fixed = rt::clip(st.ReportType).substr(0, 1) == "F";
    w.setHide(w.feq("?LengthPrompt"), !fixed);
    w.setHide(w.feq("?FQLENGTH"), !fixed);
    frame.Open(*this, {w.feq("?OK")});
    return rc;
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    if (Field() == w.feq("?OK")) {
      w.update();
      CheckImportForms& st = CheckImportFormState();
      std::vector<FieldQEntry>& list = detail_ ? st.FieldQ2 : st.FieldQ;
      if (st.Item.length < 0) st.Item.length = 0;
      if (st.Item.length > 99) st.Item.length = 99;
      if (st.ItemAction == "I") {
        list.push_back(st.Item);
      } else if (st.Item.number >= 1 && st.Item.number <= static_cast<int>(list.size())) {
        list[static_cast<std::size_t>(st.Item.number - 1)] = st.Item;
      }
      saved_ = true;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeAccepted();
  }

  int Kill() override {
    if (!saved_) CheckImportFormState().Item = kept_;   // any way out but OK leaves the entry as it was
    return FramedWindow::Kill();
  }

 private:
  bool detail_;
  bool saved_ = false;
  FieldQEntry kept_;
};

// ---- the definition -----------------------------------------------------------------------------------

class CheckImportForm : public FramedWindow {
 public:
  CheckImportForm()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdateCheckImport",
                                    .primary = &PRLIM.file(),
                                    .files = {&PRLIM.file(), &PRTX.file()},
                                    .viewCaption = "View Record",
                                    .insertCaption = "Adding an Electronic Timesheet Device",
                                    .changeCaption = "Changing an Electronic Timesheet Device",
                                    .deleteCaption = "Changing an Electronic Timesheet Device"}) {}

  int Init() override {
    SetWindow(ui::loadWindow(cvnprimp_checks_templates(), "CHECKIMPORT$FORM"));
    ui::Window& w = W();
    fHeader_ = w.feq("?HeaderList");
    fDetail_ = w.feq("?DetailList");
    header_.Init(*this, fHeader_);
    detail_.Init(*this, fDetail_);
    translations_.Init(*this, w.feq("?TranslateList"), w.feq("?InsertTranslation"));
    exchange::EnsureTranslationRelation();
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    // the file names shown whole, kept relative to the company folder
    headerFile_.Bind(w, "?PRLIM:W2Filename");
    detailFile_.Bind(w, "?PRLIM:Filename");
    w.procedure = "UpdateCheckImport";
    if (Request == fw::InsertRecord) w.caption += " (New)";
    else if (Request != fw::ViewRecord) w.caption += " (" + PRLIM.ReportTitle.clip() + ")";

    CheckImportForms& st = CheckImportFormState();
    st.FieldQ.clear();
    st.FieldQ2.clear();
    if (Request != fw::InsertRecord) {
      st.FieldQ = LoadCheckFieldList(PRLIM.FieldList.view(), false);
      // the detail list is read whole: an entry may straddle the two fields
      st.FieldQ2 = LoadCheckFieldList(std::string(PRLIM.NameFrom.view()) + std::string(PRLIM.NameTo.view()), true);
    }
    st.ReportType = PRLIM.ReportType.clip();
    FileType();
    LineFormat();
    translations_.Load();
    frame.Open(*this, {w.feq("?OK"), fHeader_, fDetail_, w.feq("?TranslateList")});
    return rc;
  }

  void PrimeFields() override {
    PRLIM.Report = kHandcheckImport;
    PRLIM.ReportType = "C";
    PRLIM.Quarter = 2;
  }

  int TakeEvent() override {
    translations_.InsertAgain();
    return FramedWindow::TakeEvent();
  }

  int TakeAccepted() override {
    ui::Window& w = W();
    const int f = Field();
    CheckImportForms& st = CheckImportFormState();
    // a typed file name is kept whole or relative to the company folder, or refused: never cut
    for (KeptPathEntry* e : {&headerFile_, &detailFile_})
      if (f && f == e->Control() && Request != fw::ViewRecord && Request != fw::DeleteRecord && !e->Accept()) {
        Select(f);
        return fw::Level::Notify;
      }
    if (InAcceptAll()) return FramedWindow::TakeAccepted();
    // A double click on an entry opens it for change.
    if ((f == fHeader_ || f == fDetail_) && KeyCode() == ui::Key::MouseLeft2) return Change(f == fDetail_);
    if (f == w.feq("?PRLIM:Quarter")) {
      w.update(f);
      RenameRecordEntries(st.FieldQ, st.FieldQ2, PRLIM.Quarter == 2);
      FileType();
      return fw::Level::Notify;
    }
    if (f == w.feq("?PRLIM:ReportType")) {
      w.update(f);
      st.ReportType = PRLIM.ReportType.clip();
      LineFormat();
      return fw::Level::Notify;
    }
    if (f == w.feq("?LookupHeaderFile") || f == w.feq("?LookupDetailFile")) {
      const bool header = f == w.feq("?LookupHeaderFile");
      KeptPathEntry& entry = header ? headerFile_ : detailFile_;
      std::string file = entry.Whole();
      if (ui::FileDialog("Select a Filename", file, "All Files|*.*|Text Files|*.txt", ui::FileFlag::KeepDir))
        entry.Choose(file);
      return fw::Level::Notify;
    }
    for (const bool detail : {false, true}) {
      if (f == w.feq(detail ? "?InsertDetail" : "?InsertHeader")) return Insert(detail);
      if (f == w.feq(detail ? "?ChangeDetail" : "?ChangeHeader")) return Change(detail);
      if (f == w.feq(detail ? "?DeleteDetail" : "?DeleteHeader")) return Delete(detail);
    }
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
      Press(w.feq("?LookupHeaderFile"));
      return fw::Level::Notify;
    }
    return FramedWindow::TakeFieldEvent();
  }

  int SaveRecord() override {
    CheckImportForms& st = CheckImportFormState();
    PRLIM.FieldList = StoreCheckFieldList(st.FieldQ, false);
    const std::string d = StoreCheckFieldList(st.FieldQ2, true);
    PRLIM.NameFrom = d.substr(0, 50);
    PRLIM.NameTo = d.size() > 50 ? d.substr(50) : std::string();
    return FramedWindow::SaveRecord();
  }

 private:
  std::vector<FieldQEntry>& List(bool detail) {
    CheckImportForms& st = CheckImportFormState();
    return detail ? st.FieldQ2 : st.FieldQ;
  }
  fw::QueueListClass& Control(bool detail) { return detail ? detail_ : header_; }

  // The lists redrawn in their order, numbered, with start columns.
  void ShowLists() {
    for (const bool detail : {false, true}) {
      std::vector<FieldQEntry>& list = List(detail);
      RenumberFieldList(list);
      fw::QueueListClass& c = Control(detail);
      c.Clear();
      for (const FieldQEntry& e : list) {
        fw::QueueRow& r = c.Add();
        r.fields = {std::to_string(e.number), e.field, std::to_string(e.length), std::to_string(e.position)};
        r.id = e.number;
      }
      c.Display();
    }
  }

  void FileType() {
    ui::Window& w = W();
    CheckImportForms& st = CheckImportFormState();
    const bool two = PRLIM.Quarter == 2;
    for (const char* c : {"?DetailFilePrompt", "?PRLIM:Filename", "?LookupDetailFile"}) w.setHide(w.feq(c), !two);
    st.PickQ = CheckHeaderPickNames(two);
    st.PickQ2 = CheckDetailPickNames(two);
    ShowLists();
  }

  void LineFormat() {
    ui::Window& w = W();
    const bool fixed = PRLIM.ReportType.clip().substr(0, 1) == "F";
    for (const int f : {fHeader_, fDetail_}) w[f].format = ui::ListFormat::parse(fixed ? kCifFourColumns : kCifTwoColumns);
    ShowLists();
    w.display();
  }

  int Insert(bool detail) {
    CheckImportForms& st = CheckImportFormState();
    std::vector<FieldQEntry>& list = List(detail);
    if (static_cast<int>(list.size()) >= kFieldListEntries) {
      // the stored list holds 33 entries: a 34th would be lost when the definition is saved
      ui::Message("A field list holds at most " + std::to_string(kFieldListEntries) + " fields.", "Field List Full",
                  ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    st.ItemAction = "I";
    st.ItemNumber = static_cast<int>(list.size()) + 1;
    st.ReportType = PRLIM.ReportType.clip();
    st.TimesheetList = false;
    const std::size_t before = list.size();
    detail ? UpdateTimeImportItem2() : UpdateTimeImportItem();
    ShowLists();
    if (list.size() > before) Control(detail).SelectId(static_cast<long>(list.size()));
    return fw::Level::Notify;
  }

  int Change(bool detail) {
    CheckImportForms& st = CheckImportFormState();
    const long id = Control(detail).CurrentId();
    std::vector<FieldQEntry>& list = List(detail);
    if (id < 1 || id > static_cast<long>(list.size())) return fw::Level::Notify;
    st.Item = list[static_cast<std::size_t>(id - 1)];
    st.ItemAction = "C";
    st.ReportType = PRLIM.ReportType.clip();
    st.TimesheetList = false;
    detail ? UpdateTimeImportItem2() : UpdateTimeImportItem();
    ShowLists();
    Control(detail).SelectId(id);
    return fw::Level::Notify;
  }

  int Delete(bool detail) {
    const long id = Control(detail).CurrentId();
    std::vector<FieldQEntry>& list = List(detail);
    if (id < 1 || id > static_cast<long>(list.size())) return fw::Level::Notify;
    list.erase(list.begin() + (id - 1));
    ShowLists();
    return fw::Level::Notify;
  }

  fw::QueueListClass header_, detail_;
  exchange::TranslationList translations_;
  int fHeader_ = 0, fDetail_ = 0;
  KeptPathEntry headerFile_{PRLIM.W2Filename, exchange::kImportFileField};
  KeptPathEntry detailFile_{PRLIM.Filename, exchange::kImportFileField};
};

}  // namespace

void UpdateTimeImportItem() {
  ImportItemForm f(false);
  f.Run();
}

void UpdateTimeImportItem2() {
  ImportItemForm f(true);
  f.Run();
}

void UpdateCheckImport() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kEnterHandchecks)) return;
  CheckImportForm f;
  f.Run();
}

}  // namespace cvnpr
