// One insurance program of a state (UpdatePRStateProgram): the form behind State Setup's "Insurance
// Programs" list, on a PRSTPROG row of the state in PRS.
#include <algorithm>
#include <string>

#include "cvnpr/setup/bracket_lines.h"

#include "cvnpr/frame/module.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/lookup.h"
#include "platform/gross/programs.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/suite/help.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset);

namespace cvnpr {
namespace {

constexpr int kSpfAccountPicker = 10;

// Whether the company keeps another edition of `mine`'s program in force from the same day (by code,
// in any letter case). Read through a buffer of its own: the form's keeps the row being changed as it
// was read, the row its save writes over.
bool spfAnotherEditionOfTheDay(const PRSTPROG_Record& mine) {
  PRSTPROG_Buffer other("PRSTPROG", "PRSPK");
  // a table that cannot be read: the save's unique key still refuses the same code and day
  if (!db::open(other.file(), db::kReadOnly)) return false;
  bool taken = false;
  other.StateID = mine.StateID.clip();
  if (db::set(other.KEYSTATECODE, 1))
    while (!taken && db::next(other.file()) && other.StateID.clip() == mine.StateID.clip())
      taken = rt::equalNoCase(other.Code.clip(), mine.Code.clip()) &&
              long(other.EffectiveDate) == long(mine.EffectiveDate) && other.RecordID != mine.RecordID;
  db::close(other.file());
  return taken;
}

// Another program of the company (another state or code) the stub prints as `stub` (its stub name, else
// its code): "NJ TDI of NJ"; blank where none.
std::string spfStubNameTaken(const PRSTPROG_Record& mine, const std::string& stub) {
  PRSTPROG_Buffer other("PRSTPROG", "PRSPK");
  if (!db::open(other.file(), db::kReadOnly)) return {};
  std::string taken;
  db::clear(other.file());
  if (db::set(other.file()))
    while (taken.empty() && db::next(other.file())) {
      if (other.StateID.clip() == mine.StateID.clip() && rt::equalNoCase(other.Code.clip(), mine.Code.clip())) continue;
      const std::string theirs = other.StubName.clip().empty() ? other.Code.clip() : other.StubName.clip();
      if (rt::equalNoCase(theirs, stub)) taken = other.Code.clip() + " of " + other.StateID.clip();
    }
  db::close(other.file());
  return taken;
}

class ProgramForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  suite::HelpObject helpTopic;
  RangeGuard range;
  fw::LookupFields lookups;
  std::string carriedNote;
  int planFeq = 0, ssFeq = 0, helpFeq = 0;

  void PrimeFields() override {
    PRSP.StateID = PRS.StateID.clip();
    PRSP.Kind = "D";
    // after the state's other programs
    std::uint8_t last = 0;
    const PRSTPROG_Record keep = PRSP.record();
    db::clear(PRSP.file());
    PRSP.StateID = keep.StateID.clip();
    if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
      while (db::next(PRSP.file()) && PRSP.StateID.clip() == keep.StateID.clip())
        last = std::max<std::uint8_t>(last, PRSP.Sequence);
    PRSP.record() = keep;
    PRSP.Sequence = static_cast<std::uint8_t>(last + 1);
  }

  int Init() override {
    (void)cvnprset_templates();
    Errors = &cvnpr::Errors();
    const int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    if (!w.help.empty()) helpTopic.Init(*this, w.help);
    range.Init({&PRSP.file()});
    planFeq = w.feq("?PRSP:PrivatePlan");
    ssFeq = w.feq("?PRSP:SSWageBase");
    helpFeq = w.feq("?Help");
    const std::string state = PRS.StateName.clip().empty() ? PRS.StateID.clip() : PRS.StateName.clip();
    if (Request == fw::InsertRecord) w.caption = "Adding an Insurance Program of " + state;
    else if (Request == fw::ChangeRecord) w.caption = "Changing an Insurance Program (" + PRSP.Code.clip() + ")";
    else if (Request == fw::ViewRecord) w.caption = "View Record";
    lookups.Add(*this, {.entry = "?PRSP:LiabilityAccount", .button = "?LookupLiability", .table = &GLM.file(),
                        .key = "KEYACCOUNT", .keyField = "Account", .picker = kSpfAccountPicker});
    lookups.Add(*this, {.entry = "?PRSP:ExpenseAccount", .button = "?LookupExpense", .table = &GLM.file(),
                        .key = "KEYACCOUNT", .keyField = "Account", .picker = kSpfAccountPicker});
    const int year = PRSP.CarriedYear;
    ShowNote(w, "?CarriedNote", carriedNote,
             year ? "The figures of " + std::to_string(year) + " as the program carries them; the state's Automatic "
                    "Update replaces them, keeping the accounts and the private plan."
                  : std::string());
    Rules();
    w.display(0);
    frame.Open(*this, {OkControl});
    return rc;
  }

  // The plan number belongs to a private plan; the wage bases are the Social Security base's when
  // that box is ticked.
  void Rules() {
    ui::Window& w = W();
    const bool plan = PRSP.PrivatePlan == 1, ss = PRSP.SSWageBase == 1;
    for (const char* c : {"?PRSP:PlanNumber", "?PRSP:PlanNumber:Prompt", "?PRSP:PlanBox14", "?PRSP:PlanBox14:Prompt",
                          "?PlanBox14Note"})
      w.setDisable(w.feq(c), !plan);
    for (const char* c : {"?PRSP:WageBase", "?PRSP:WageBase:Prompt", "?PRSP:EmployerWageBase", "?PRSP:EmployerWageBase:Prompt"})
      w.setDisable(w.feq(c), ss);
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, Field()))
      return fw::Level::Notify;
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (f && f == helpFeq) {
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (f && (f == planFeq || f == ssFeq) && !InAcceptAll()) {
      const int rc = FramedWindow::TakeAccepted();
      W().update(f);
      Rules();
      W().display(0);
      return rc;
    }
    if (f && f == OkControl && Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    if (f && f == OkControl && (Request == fw::InsertRecord || Request == fw::ChangeRecord) && Refused())
      return fw::Level::Notify;
    return FramedWindow::TakeAccepted();
  }

  // What no check can be figured by, a program without its name, or a second edition of one day:
  // refused, the entry named and focused, nothing stored.
  bool Refused() {
    Update();
    ui::Window& w = W();
    const auto refuse = [&](const std::string& text, const char* caption, const std::string& use) {
      ui::Message(text, caption, ui::Icon::Exclamation);
      Select(w.feq(use));
      return true;
    };
    PRSP.Code = rt::trim(PRSP.Code.clip());
    if (PRSP.Code.clip().empty())
      return refuse("Enter the program's code as the state names it (NY DBL, NJ FLI ...).", "Program Required", "?PRSP:Code");
    if (PRSP.Name.clip().empty()) return refuse("Enter the program's name.", "Name Required", "?PRSP:Name");
    // the stub's column holds six characters: a longer code needs a stub name, one no other program has
    PRSP.StubName = rt::trim(PRSP.StubName.clip());
    const std::string stub = PRSP.StubName.clip().empty() ? PRSP.Code.clip() : PRSP.StubName.clip();
    if (stub.size() > 6)
      return refuse("The program " + PRSP.Code.clip() + " is longer than the 6 characters the pay stub prints: enter "
                    "the Stub Name it prints in its place.",
                    "Stub Name Required", "?PRSP:StubName");
    if (const std::string other = spfStubNameTaken(PRSP.record(), stub); !other.empty())
      return refuse("The pay stub prints \"" + stub + "\" for the program " + other +
                        " already: give this program a Stub Name of its own.",
                    "Stub Name Already Used", "?PRSP:StubName");
    std::string field;
    if (const std::string problem = suite::pay::programProblem(PRSP.record(), &field); !problem.empty())
      return refuse("The program " + PRSP.Code.clip() + ": " + problem + ", which no check can be figured by.",
                    field.find("Rate") != std::string::npos ? "Invalid Rate" : "Invalid Amount", "?PRSP:" + field);
    // one edition of a program a day
    const PRSTPROG_Record mine = PRSP.record();
    if (spfAnotherEditionOfTheDay(mine))
      return refuse("The program " + mine.Code.clip() + " of " + mine.StateID.clip() + " already has its figures of that day" +
                        (long(mine.EffectiveDate) ? std::string() : " (from the start)") +
                        ": change those, or give these the day they are in force from.",
                    "Program Already Kept", "?PRSP:EffectiveDate");
    return false;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRStateProgram() {
  using namespace cvnpr;
  (void)cvnprset_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRStateProgram";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "STPROG$WINDOW";
  d.primary = &PRSP.file();
  d.files = {&PRS.file(), &GLM.file()};
  d.historyKey = 734;
  d.insertCaption = "Adding an Insurance Program";
  d.changeCaption = "Changing an Insurance Program";
  d.viewCaption = "View Record";
  d.procedures[kSpfAccountPicker] = BROWSEGLMASTER;
  ProgramForm wm(std::move(d));
  wm.Run();
}
