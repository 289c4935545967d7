// Localities: the locality form of a state (UpdatePRLocal) with its tax lines edited in place, and the
// locality picker (BrowsePRLocal).
#include <memory>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/setup/state_save.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/lookup.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {

thread_local bool tLocalityDeleteConfirmed = false;

namespace {

constexpr int kLocalGL = 10, kLocalVendor = 11, kLocalBatch = 12;

class LocalityForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  std::unique_ptr<fw::BrowseClass> lines;
  BracketEditor eip;
  fw::LookupFields lookups;
  RangeGuard range;
  std::string code;                 // the locality whose lines the list shows
  std::vector<std::string> typed;   // the codes a new locality had: their lines go unless it keeps the code
  int idFeq = 0, nameFeq = 0;
  bool changedAtSave = false;

  int PrimeUpdate() override {
    if (Request != fw::DeleteRecord || !tLocalityDeleteConfirmed) return FramedWindow::PrimeUpdate();
    tLocalityDeleteConfirmed = false;
    const int rc = fw::relate(PRLO.file()).Delete(false);
    Response = rc == fw::Level::Benign ? fw::RequestCompleted : fw::RequestCancelled;
    return fw::Level::Fatal;   // nothing left to do: the window does not open
  }

  void PrimeFields() override {
    PRLO.TaxBase = "G";
    PRLO.Cumulative = 1;
    if (PRLO.StateID.clip().empty()) PRLO.StateID = PRS.StateID.clip();
  }

  int Init() override {
    (void)cvnprset_codes_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    range.Init({&PRLO.file()});
    w.caption = Request == fw::InsertRecord ? "Adding a Locality"
                : Request == fw::ChangeRecord ? "Changing a Locality"
                                              : "View Record";
    idFeq = w.feq("?PRLO:LocalID");
    nameFeq = w.feq("?PRLO:LocalName");
    code = PRLO.LocalID.clip();
    // The code names the locality's lines, employees and other pay types: it is not changed afterwards.
    if (Request == fw::ChangeRecord) w.setDisable(idFeq, true);
    lookups.Add(*this, {
        {"?PRLO:WithholdingAccount", "?LookupWithholding", &GLM.file(), "KEYACCOUNT", "Account", kLocalGL},
        {"?PRLO:TaxVendorID", "?LookupVendor", &APV.file(), "KEYVENDORID", "VendorID", kLocalVendor},
        {"?PRLO:TaxBatch", "?LookupBatch", &APB.file(), "KEYBATCHID", "BatchID", kLocalBatch},
    });
    lines = std::make_unique<fw::BrowseClass>(*this, PRTI.file(),
                                              fw::BrowseDesc{.select = "", .stripe = true});
    lines->AddSortOrder(&PRTI.KEYLOCALID);
    lines->AddRange("PRTI:LocalID", rt::Ref::of(code));
    lines->SetFilter("PRTI:TableID<1 AND PRTI:Type=0");
    lines->AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRTI:Minimum"));
    lines->AddField("PRTI:Minimum");
    lines->AddField("PRTI:Rate");
    lines->AddField("PRTI:BaseTax");
    lines->AddField("PRTI:RecordID");
    lines->Init();
    if (Request != fw::ViewRecord) {
      SetBracketActions(eip, true);
      eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
      eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
      eip.AddEditor(3, std::make_unique<fw::EditEntryClass>());
      eip.Init(*this, *lines);
    }
    LinesEnabled();
    ApplyLetterCase(w, nameFeq, "PRLO:LocalName");
    frame.Open(*this, {OkControl});
    for (int c : eip.EditorControls()) frame.nav.KeepKeys(c);
    return rc;
  }
  // Lines are written under the locality's code: none can be added before there is one.
  void LinesEnabled() {
    ui::Window& w = W();
    for (const char* c : {"?List", "?Insert", "?Change", "?Delete"})
      w.setDisable(w.feq(c), code.empty() || Request == fw::ViewRecord);
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::Ctrl + ui::Key::MouseLeft && Field() == nameFeq && nameFeq) {
        LetterCaseMenu(W(), nameFeq, "PRLO:LocalName");
        return fw::Level::Notify;
      }
      if (key == ui::Key::F2 && lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
      if (key == ui::Key::Insert && !eip.Active() && lines->InsertControl && W().enabled(lines->InsertControl)) {
        Press(lines->InsertControl);
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeEvent();
  }

  // A new locality saved takes along, in its OK, the lines typed under codes it did not keep; Cancel
  // drops every line it wrote.
  int SaveRecord() override {
    changedAtSave = RecordChanged() && Incomplete() == 0;
    const int rc = FramedWindow::SaveRecord();
    if (rc == fw::Level::Benign && OriginalRequest == fw::InsertRecord) {
      const PRLOCAL_Record keep = PRLO.record();
      for (const std::string& c : typed)
        if (c != keep.LocalID.clip()) DeleteLocalityLines(c);
      PRLO.record() = keep;
    }
    return rc;
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    ui::Window& w = W();
    if (f == lines->InsertControl) DECIMALVARIABLE = 0;
    if (f == w.feq("?Help")) {
      Update();
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (f == OkControl) {
      Update();
      if (Request == fw::ViewRecord) {
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      if (PRLO.TaxVendorID != 0 && PRLO.TaxBatch == 0) {
        ui::Message("Please supply a batch number.", "Missing Batch Number", ui::Icon::Information);
        Select(w.feq("?PRLO:TaxBatch"));
        return fw::Level::Notify;
      }
      const int request = Request;
      const int rc = FramedWindow::TakeAccepted();
      if (Response == fw::RequestCompleted) {
        const std::string text = " Locality (" + PRLO.LocalID.clip() + ") " + PRLO.LocalName.clip() + " from state of " +
                                 PRS.StateName.clip();
        if (request == fw::InsertRecord) suite::LogUserActivity(kStateLogArea, "Added" + text);
        else if (request == fw::ChangeRecord && changedAtSave) suite::LogUserActivity(kStateLogArea, "Changed" + text);
      }
      return rc;
    }
    const int rc = FramedWindow::TakeAccepted();
    if (f == idFeq && !InAcceptAll()) {
      w.update(idFeq);
      // A code another locality has would show and take that locality's lines: refused at once.
      if (Request == fw::InsertRecord && CodeTaken(PRLO.LocalID.clip())) {
        Select(idFeq);
        return fw::Level::Notify;
      }
      code = PRLO.LocalID.clip();
      if (!code.empty()) typed.push_back(code);
      lines->ResetFromTop();
      LinesEnabled();
    }
    return rc;
  }

  // Whether a stored locality has the code (it is then named in a message); the buffer is kept.
  static bool CodeTaken(const std::string& id) {
    if (id.empty()) return false;
    const PRLOCAL_Record keep = PRLO.record();
    db::clear(PRLO);
    PRLO.LocalID = id;
    const bool taken = db::get(PRLO.KEYLOCALID);
    const std::string owner = PRLO.LocalName.clip().empty() ? "a locality of " + PRLO.StateID.clip()
                                                            : PRLO.LocalName.clip() + " (" + PRLO.StateID.clip() + ")";
    PRLO.record() = keep;
    if (taken)
      ui::Message("The locality ID " + id + " is already used by " + owner + ".", "Duplicate Locality ID",
                  ui::Icon::Exclamation);
    return taken;
  }

};

}  // namespace
}  // namespace cvnpr

void UpdatePRLocal() {
  using namespace cvnpr;
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePRLocal";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "LOCAL$WINDOW";
  d.primary = &PRLO.file();
  d.files = {&PRTI.file(), &PRS.file(), &GLM.file(), &APV.file(), &APB.file(), &USL.file()};
  d.keepsChildren = true;   // its tax lines go with its OK or Cancel
  d.procedures[kLocalGL] = BROWSEGLMASTER;
  d.procedures[kLocalVendor] = BROWSEAPVENDOR;
  d.procedures[kLocalBatch] = BROWSEAPBATCH;
  LocalityForm wm(std::move(d));
  wm.Run();
}

void BrowsePRLocal() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRLocal";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "LOCALS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRLO.file()};
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      rt::bind("ReportFilter", REPORTFILTER);
      sendToHeader = "Localities";
      list.AddSortOrder(&PRLO.KEYLOCALID);
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRLO:LocalID"));
      list.AddField("PRLO:LocalID");
      list.AddField("PRLO:LocalName");
      list.AddField("PRLO:StateID");
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRLO.file(), {.insert = "", .change = "", .del = "", .stripe = true});
  wm.Run();
}
