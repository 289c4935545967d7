// The fringe benefit dictionary: the list (BrowsePRFringe), also the fringe picker of the fringe line
// form, and the form of one fringe benefit (UpdatePRFringe).
#include <cstdint>
#include <memory>
#include <string>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/union/union_setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/lookup.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_formats.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprunion_tables);

namespace cvnpr {
namespace {

constexpr int kFringeAccountPicker = 1, kFringeDeductionPicker = 2;

// "(7) Dental              ": the number as a whole number and the 20 characters of the name.
std::string FringeLogName() { return std::to_string(PRF.FringeID) + ") " + std::string(PRF.Description.view()); }

class FringeForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  using FramedWindow::Run;
  fw::LookupFields lookups;
  RangeGuard range;
  int descFeq = 0, abbrFeq = 0, accountFeq = 0, dedFeq = 0, idFeq = 0;
  std::uint32_t openedId = 0;   // the fringe's number when the form opened
  bool changedAtSave = false;

  // A deduction picked above 255 is refused: the fringe holds its deduction in one byte.
  int Run(int number, int request) override {
    const int r = FramedWindow::Run(number, request);
    if (r == fw::RequestCompleted && number == kFringeDeductionPicker && RefuseWideNumber(PRD.DedNumber, "Deduction"))
      return fw::RequestCancelled;
    return r;
  }

  void PrimeFields() override { PRF.PaidBy = "Employer"; }

  int Init() override {
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    descFeq = w.feq("?PRF:Description");
    abbrFeq = w.feq("?PRF:Abbreviation");
    accountFeq = w.feq("?PRF:Account");
    dedFeq = w.feq("?PRF:DedNumber");
    idFeq = w.feq("?PRF:FringeID");
    openedId = PRF.FringeID;
    range.Init({&PRF.file()});
    lookups.Add(*this, {
        {"?PRF:Account", "?LookupAccount", &GLM.file(), "KEYACCOUNT", "Account", kFringeAccountPicker},
        {"?PRF:DedNumber", "?LookupDeduction", &PRD.file(), "KEYDEDNUMBER", "DedNumber", kFringeDeductionPicker},
    });
    ApplyLetterCase(w, descFeq, "PRF:Description");
    ApplyLetterCase(w, abbrFeq, "PRF:Abbreviation");
    if (Request == fw::ViewRecord)
      for (int f = 1; f <= w.count(); ++f)
        if (w[f].kind == ui::Kind::Entry) w[f].readOnly = true;
    w.display(0);
    frame.Open(*this, {OkControl});
    return rc;
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    ui::Window& w = W();
    if (Event() == ui::Event::AlertKey) {
      const int f = Field();
      if (KeyCode() == ui::Key::Ctrl + ui::Key::MouseLeft && f && (f == descFeq || f == abbrFeq)) {
        LetterCaseMenu(w, f, f == descFeq ? "PRF:Description" : "PRF:Abbreviation");
        return fw::Level::Notify;
      }
      if (KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, f)) return fw::Level::Notify;
    }
    // The typed account takes the ledger's form before it is looked up.
    if (Event() == ui::Event::Accepted && Field() == accountFeq && accountFeq && !InAcceptAll()) {
      w.update(accountFeq);
      PRF.Account = EDITACCOUNTNUM(PRF.Account.view());
      w.display(accountFeq);
    }
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int SaveRecord() override {
    changedAtSave = RecordChanged() && Incomplete() == 0;
    return FramedWindow::SaveRecord();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (f && f == OkControl) return TakeOk();
    return FramedWindow::TakeAccepted();
  }

  int TakeOk() {
    if (Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    Update();
    // A new number above 255 makes a fringe that no wage table's line could name.
    if ((Request == fw::InsertRecord || PRF.FringeID != openedId) && RefuseWideNumber(PRF.FringeID, "Fringe")) {
      Select(idFeq);
      return fw::Level::Notify;
    }
    const bool employee = PRF.PaidBy.clip() == "Employee";
    if (employee && PRF.CheckStub == 1) {
      ui::Message("This fringe benefit has been marked 'Paid by Employee.'  This means the fringe benefit will be "
                  "deducted from the employee gross through a standard deduction.  It is not necessary to check the "
                  "'Print Fringe Accrual on Check Stub' box for an employee-paid fringe benefit.  Please either "
                  "select 'Paid by Employer' or uncheck the 'Print Fringe Accrual on Check Stub' box.",
                  "Conflict Detected", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    if (PRF.DedNumber == 0 && (employee || PRF.Taxable == 1)) {
      ui::Message(employee ? "Please supply the deduction number to be used for this employee-paid fringe benefit."
                           : "Please supply the deduction number to be used for this taxable fringe benefit.",
                  "Missing Deduction Number", ui::Icon::Exclamation);
      Select(dedFeq);
      return fw::Level::Notify;
    }
    const int request = Request;
    const int rc = FramedWindow::TakeAccepted();
    if (Response == fw::RequestCompleted) {
      if (request == fw::InsertRecord) suite::LogUserActivity(kFringeLogArea, "Added Fringe Benefit (" + FringeLogName());
      else if (request == fw::ChangeRecord && changedAtSave)
        suite::LogUserActivity(kFringeLogArea, "Changed Fringe Benefit (" + FringeLogName());
    }
    return rc;
  }
};

}  // namespace

bool RefuseWideNumber(unsigned long number, const char* what) {
  if (number <= kMaxByteNumber) return false;
  const std::string kind = what;
  ui::Message(kind + " number " + std::to_string(number) + " cannot be used here: fringe lines and fringes hold " +
                  rt::lower(kind) + " numbers up to " + std::to_string(kMaxByteNumber) + " only.",
              "Invalid " + kind + " Number", ui::Icon::Exclamation);
  return true;
}

}  // namespace cvnpr

void UpdatePRFringe() {
  using namespace cvnpr;
  (void)cvnprunion_tables_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRFringe";
  d.templateFile = "cvnpr$cvnprunion";
  d.label = "FRINGE$WINDOW";
  d.viewCaption = "View Record";
  d.insertCaption = "Adding a Fringe Benefit";
  d.changeCaption = "Changing a Fringe Benefit";
  d.primary = &PRF.file();
  d.files = {&USL.file(), &GLM.file(), &PRD.file()};
  d.historyKey = 734;
  d.history = {"?PRF:FringeID",   "?PRF:Description", "?PRF:Account",        "?PRF:PaidBy",  "?PRF:DedNumber",
               "?PRF:CheckStub",  "?PRF:Abbreviation", "?PRF:PaidToEmployee", "?PRF:Taxable", "?PRF:WorkersComp"};
  d.procedures[kFringeAccountPicker] = BROWSEGLMASTER;
  d.procedures[kFringeDeductionPicker] = BrowsePRDed;
  FringeForm wm(std::move(d));
  wm.Run();
}

void BrowsePRFringe() {
  using namespace cvnpr;
  (void)cvnprunion_tables_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRFringe";
  d.templateFile = "cvnpr$cvnprunion";
  d.label = "FRINGES$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRF.file(), &USR.file(), &USL.file(), &PRUD.file()};
  d.procedures[1] = UpdatePRFringe;
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!ReadUserRow() || USR.EditUnions == 0)
        refusal = "Your user access level is insufficient to make changes to the Fringe Benefit Dictionary.";
      sendToHeader = "Fringe Benefit Dictionary";
      list.AddSortOrder(&PRF.KEYFRINGEID);
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRF:FringeID"));
      list.AddField("PRF:FringeID");
      list.AddField("PRF:Description");
      list.AddField("PRF:Account");
      list.AddField("PRF:PaidBy");
      logArea = kFringeLogArea;
      // Fringe lines of wage tables name the fringe by its number: the user is told before it goes.
      deleteGuard = [] {
        return ConfirmCodeInUse(CountRowsWith(PRUD.file(), "FringeID", std::to_string(PRF.FringeID)),
                                "fringe lines of wage tables");
      };
      deleteText = [] { return "Deleted Fringe Benefit (" + FringeLogName(); };
      rowGone = [] { return RowGoneByKey(PRF.KEYFRINGEID); };
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRF.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}
