// The fringe line form (UpdatePRUnDet): one fringe benefit of a wage table with its basis, rates,
// payer, deduction, weekly limits and the payables vendor and batch that the accrued fringe is paid
// through. A new line takes its defaults from the fringe benefit dictionary.
#include <string>

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/union/union_setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/lookup.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/suite/pickers.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

// Edits one fringe line held in the global PRUD buffer, using PRF, PRD, APV and APB as lookup
// buffers. UpdatePRUnDet describes the window and its pickers, then runs FringeLineForm. Init
// binds the controls and dresses the rate fields for the line's type. After that, TakeEvent wraps
// the base event handling and TakeAccepted sends a changed type to TakeType and the OK button to
// TakeOk. PRF doubles as the source of the displayed fringe name, so code that moves it must
// reload or clear it before the next display.
CVN_USE_WINDOW_TEMPLATES(cvnprunion_tables);

namespace cvnpr {
namespace {

// These numbers link two tables that must agree: the lookup rows in Init and the procedures slots
// in UpdatePRUnDet. Run receives the same number.
constexpr int kLineFringePicker = 1, kLineDeductionPicker = 2, kLineVendorPicker = 3, kLineBatchPicker = 4;
constexpr const char* kPercentAtOpening = "@n10.3~%~b";
constexpr const char* kPercent = "@n-10.3~%~b";
constexpr const char* kAmount = "@n$-10.3b";

class FringeLineForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  using FramedWindow::Run;
  fw::LookupFields lookups;
  RangeGuard range;
  // Control numbers are zero until Init resolves them. The handlers therefore also test a control
  // number for nonzero, so that an event with no field does not match an unresolved control.
  int fringeFeq = 0, fringeButton = 0, dedFeq = 0, batchFeq = 0, typeFeq = 0;

  // A fringe or deduction picked above 255 is refused as if the picker had been closed: the line
  // holds both numbers in one byte. The name beside Fringe ID stays the line's own fringe's.
  int Run(int number, int request) override {
    const int r = FramedWindow::Run(number, request);
    if (r != fw::RequestCompleted) return r;
    if (number == kLineFringePicker && RefuseWideNumber(PRF.FringeID, "Fringe")) {
      // Called for its side effect: the picker has left PRF on the refused record, and for a
      // nonzero line number this reads the line's own fringe back.
      FringeExists();
      return fw::RequestCancelled;
    }
    if (number == kLineDeductionPicker && RefuseWideNumber(PRD.DedNumber, "Deduction")) return fw::RequestCancelled;
    return r;
  }

  void PrimeFields() override {
    // "H" is a type with a regular rate only, so a line with this default has its overtime and
    // premium rates disabled.
    PRUD.Type = "H";
    db::clear(PRF);
  }

  int Init() override {
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    // The controls are looked up only after the base Init has succeeded; otherwise its result goes
    // straight back.
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    fringeFeq = w.feq("?PRUD:FringeID");
    fringeButton = w.feq("?LookupFringe");
    dedFeq = w.feq("?PRUD:DedNumber");
    batchFeq = w.feq("?PRUD:APBatchID");
    typeFeq = w.feq("?PRUD:Type");
    range.Init({&PRUD.file()});
    lookups.Add(*this, {
        {"?PRUD:FringeID", "?LookupFringe", &PRF.file(), "KEYFRINGEID", "FringeID", kLineFringePicker},
        {"?PRUD:DedNumber", "?LookupDeduction", &PRD.file(), "KEYDEDNUMBER", "DedNumber", kLineDeductionPicker},
        {"?PRUD:VendorID", "?LookupVendor", &APV.file(), "KEYVENDORID", "VendorID", kLineVendorPicker},
        {"?PRUD:APBatchID", "?LookupBatch", &APB.file(), "KEYBATCHID", "BatchID", kLineBatchPicker},
    });
    // The fringe's name beside its number: the line's own when changing, blank until one is settled.
    db::clear(PRF);
    if (Request == fw::ChangeRecord || Request == fw::ViewRecord) {
      PRF.FringeID = PRUD.FringeID;
      if (!db::get(PRF.KEYFRINGEID)) db::clear(PRF);
    }
    // TakeType sets these pictures only when the type is accepted, so a stored line needs them set
    // here as well.
    for (const char* c : {"?PRUD:Rate", "?PRUD:OvertimeRate", "?PRUD:PremiumRate"})
      w[w.feq(c)].picture = PRUD.Type.clip() == "P" ? kPercentAtOpening : kAmount;
    // Only disables the fields. Unlike TakeType it leaves the stored rates alone, so opening a
    // line does not change its values.
    if (OnlyRegular()) EnableOvertimeAndPremium(false);
    if (Request == fw::ViewRecord)
      for (int f = 1; f <= w.count(); ++f)
        if (w[f].kind == ui::Kind::Entry) w[f].readOnly = true;
    w.display(0);
    frame.Open(*this, {OkControl});
    return rc;
  }

  static bool OnlyRegular() {
    const std::string t = PRUD.Type.clip();
    return t == "H" || t == "F";
  }
  void EnableOvertimeAndPremium(bool on) {
    ui::Window& w = W();
    for (const char* c : {"?PRUD:OvertimeRate", "?PRUD:OvertimeRate:Prompt", "?PRUD:PremiumRate",
                          "?PRUD:PremiumRate:Prompt"})
      w.setDisable(w.feq(c), !on);
  }

  // The basis as accepted: its rate pictures, and the overtime and premium rates only where they apply.
  void TakeType() {
    ui::Window& w = W();
    // Brings the choice on screen into PRUD.Type before it is read below.
    w.update(typeFeq);
    for (const char* c : {"?PRUD:Rate", "?PRUD:OvertimeRate", "?PRUD:PremiumRate"})
      w[w.feq(c)].picture = PRUD.Type.clip() == "P" ? kPercent : kAmount;
    if (OnlyRegular()) {
      // Rates that no longer apply are zeroed, not just disabled, so they are not saved unseen.
      // Going from "P" to "H" and back to "P" leaves both at 0 until they are entered again.
      PRUD.OvertimeRate = 0;
      PRUD.PremiumRate = 0;
      EnableOvertimeAndPremium(false);
    } else {
      EnableOvertimeAndPremium(true);
    }
    w.display(0);
  }

  // A new line takes the payer, cash, tax and workers compensation flags, the deduction of an
  // employee-paid fringe and the weekly limits of the fringe it names.
  void TakeDictionaryDefaults() {
    db::clear(PRF);
    PRF.FringeID = PRUD.FringeID;
    if (!db::get(PRF.KEYFRINGEID)) {
      ui::Message(rt::clip(rt::error()) + " Reading PRFringe");
      db::clear(PRF);
    }
    PRUD.PaidBy = PRF.PaidBy.view();
    // For another payer the deduction number already on the line stays as it is.
    if (PRF.PaidBy.clip() == "Employee") PRUD.DedNumber = PRF.DedNumber;
    PRUD.PaidToEmployee = PRF.PaidToEmployee;
    PRUD.Taxable = PRF.Taxable;
    PRUD.WorkersComp = PRF.WorkersComp;
    PRUD.WeeklyHourLimit = PRF.WeeklyHourLimit.value();
    PRUD.WeeklyDollarLimit = PRF.WeeklyDollarLimit.value();
    W().display(0);
  }

  // Besides answering, this loads PRF: the fringe's record when found, a cleared one when not. A
  // zero number returns false before PRF is touched.
  bool FringeExists() {
    if (PRUD.FringeID == 0) return false;
    db::clear(PRF);
    PRF.FringeID = PRUD.FringeID;
    const bool found = db::get(PRF.KEYFRINGEID);
    if (!found) db::clear(PRF);
    return found;
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    const int f = Field();
    // F2 presses the lookup button belonging to the field; on the deduction field it goes on to
    // the base handling instead.
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && f != dedFeq &&
        lookups.PressButtonOf(*this, f))
      return fw::Level::Notify;
    // Acceptances replayed by the accept-all pass are left out, so completing the form does not
    // overwrite defaults the user has since changed.
    const bool accepted = Event() == ui::Event::Accepted && !InAcceptAll();
    const int rc = FramedWindow::TakeEvent();
    if (accepted && Request == fw::InsertRecord && HasWindow()) {
      // Runs after the base handling, once the picker or entry has settled the number. A typed
      // number must exist before defaults are taken, while the button path leaves a failed read to
      // be reported by TakeDictionaryDefaults.
      if (f == fringeButton && fringeButton && PRUD.FringeID != 0) TakeDictionaryDefaults();
      else if (f == fringeFeq && fringeFeq && FringeExists()) TakeDictionaryDefaults();
    }
    // Applies to changed lines too: an unknown number has just cleared PRF, and the redisplay
    // removes the old name.
    if (accepted && HasWindow() && f == fringeFeq && !FringeExists()) W().display(0);
    return rc;
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    // A value refused by the range guard stops here, before the OK checks or the type change can
    // act on it.
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    if (f == OkControl) return TakeOk();
    const int rc = FramedWindow::TakeAccepted();
    // The event may come from a control inside the type group, so the parent is compared as well.
    if ((f == typeFeq || W()[f].parent == typeFeq) && typeFeq && !InAcceptAll()) TakeType();
    return rc;
  }

  // Returning Notify makes TakeOk leave before the base acceptance, so the form stays open with
  // the focus on the field to correct.
  int Refuse(const std::string& text, const char* caption, int focus) {
    ui::Message(text, caption, ui::Icon::Exclamation);
    Select(focus);
    return fw::Level::Notify;
  }

  int TakeOk() {
    if (Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    // Moves the entries into PRUD first, since every check below reads the buffer.
    Update();
    // A line names its fringe: a line without one would accrue to no fringe and no account.
    if (PRUD.FringeID == 0) return Refuse("Please supply the fringe number of this line.", "Missing Fringe Number", fringeFeq);
    const bool employee = PRUD.PaidBy.clip() == "Employee";
    if (employee && PRUD.DedNumber == 0)
      return Refuse("Please supply the deduction number to be used for this employee-paid fringe benefit.",
                    "Missing Deduction Number", dedFeq);
    // An employer-paid fringe with Taxable 1 and deduction 0 is refused; with Taxable 0 it passes.
    if (PRUD.PaidBy.clip() == "Employer" && PRUD.Taxable == 1 && PRUD.DedNumber == 0)
      return Refuse("Please supply the deduction number to be used for this taxable fringe benefit.",
                    "Missing Deduction Number", dedFeq);
    if (TableFringeUsed(PRUD.FringeID)) {
      ui::Message("Fringe number " + std::to_string(PRUD.FringeID) +
                      " already exists in this table.  Please choose another fringe number.",
                  "Duplicate Fringe", ui::Icon::Exclamation);
      // The duplicate number is removed from the line, so pressing OK again without a new one
      // stops at the missing number check above.
      PRUD.FringeID = 0;
      db::clear(PRF);
      W().display(0);
      Select(fringeFeq);
      return fw::Level::Notify;
    }
    // The rule works one way: a vendor needs a batch, but a batch without a vendor is accepted.
    if (PRUD.VendorID != 0 && PRUD.APBatchID == 0)
      return Refuse("Please supply a batch number.", "Missing Batch Number", batchFeq);
    return FramedWindow::TakeAccepted();
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRUnDet() {
  using namespace cvnpr;
  (void)cvnprunion_tables_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRUnDet";
  d.templateFile = "cvnpr$cvnprunion";
  d.label = "UNDET$WINDOW";
  d.viewCaption = "View Record";
  d.insertCaption = "Adding a Fringe Benefit";
  d.changeCaption = "Changing a Fringe Benefit";
  d.primary = &PRUD.file();
  d.files = {&PRF.file(), &PRD.file(), &APV.file(), &APB.file()};
  d.historyKey = 734;
  d.history = {"?PRUD:FringeID",        "?PRUD:Type",          "?PRUD:PaidBy",         "?PRUD:DedNumber",
               "?PRUD:WeeklyHourLimit", "?PRUD:WeeklyDollarLimit", "?PRUD:VendorID",   "?PRUD:APBatchID",
               "?PRUD:PaidToEmployee",  "?PRUD:Taxable",       "?PRUD:WorkersComp",    "?PRUD:Rate",
               "?PRUD:OvertimeRate",    "?PRUD:PremiumRate"};
  d.procedures[kLineFringePicker] = BrowsePRFringe;
  d.procedures[kLineDeductionPicker] = BrowsePRDed;
  d.procedures[kLineVendorPicker] = BROWSEAPVENDOR;
  d.procedures[kLineBatchPicker] = BROWSEAPBATCH;
  FringeLineForm wm(std::move(d));
  // The override of Run with two arguments would hide this one; the using declaration in the class
  // keeps it callable.
  wm.Run();
}
