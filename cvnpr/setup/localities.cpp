// Localities: the locality form of a state (UpdatePRLocal) with its tax lines edited in place, the
// list of its other lines (UpdateLocalOtherLines) and the form of one (UpdateLocalLine), and the
// locality picker (BrowsePRLocal).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
#include "platform/framework/browse.h"
#include "platform/framework/lookup.h"
#include "platform/gross/brackets.h"
#include "platform/gross/local_amounts.h"
#include "platform/gross/local_credit.h"
#include "platform/gross/local_lines.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/help.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {

thread_local bool tLocalityDeleteConfirmed = false;

namespace {

// While a locality is only viewed, its other lines are shown, not changed.
thread_local bool tLocalLinesViewOnly = false;

void UpdateLocalOtherLines(const std::string& code, const std::string& name);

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
  int idFeq = 0, nameFeq = 0, otherLines = 0;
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
    if (PRLO.WithholdingAccount.clip().empty()) PRLO.WithholdingAccount = OfferedAccount(PRLO.StateID.clip());
  }

  // The withholding account a new locality of `state` is offered: the one the company's localities of
  // the state use most (the carried ones among them), else the one its localities of any state use
  // most, else the chart's local tax account carried localities are given (2180) where the chart keeps
  // it; blank when there is none. The buffers are kept.
  static std::string OfferedAccount(const std::string& state) {
    const PRLOCAL_Record keep = PRLO.record();
    std::map<std::string, long> ofState, ofAny;
    db::clear(PRLO.file());
    if (db::set(PRLO.file()))
      while (db::next(PRLO.file())) {
        const std::string account = PRLO.WithholdingAccount.clip();
        if (account.empty()) continue;
        ++ofAny[account];
        if (rt::equalNoCase(PRLO.StateID.clip(), state)) ++ofState[account];
      }
    PRLO.record() = keep;
    for (const std::map<std::string, long>* uses : {&ofState, &ofAny}) {
      std::string most;
      long count = 0;
      for (const auto& [account, n] : *uses)
        if (n > count) most = account, count = n;
      if (!most.empty()) return most;
    }
    const GLMASTER_Record keepAccount = GLM.record();
    db::clear(GLM.file());
    GLM.Account = "2180";
    const bool charted = db::get(GLM.KEYACCOUNT);
    GLM.record() = keepAccount;
    return charted ? "2180" : std::string();
  }

  // Whether the locality `id` has a tax line of its own (a bracket or a line of another kind); the
  // buffer is kept.
  static bool HasTaxLine(const std::string& id) {
    if (id.empty()) return false;
    const PRTAXITM_Record keep = PRTI.record();
    db::clear(PRTI.file());
    PRTI.LocalID = id;
    bool found = false;
    if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
      while (!found && db::next(PRTI.file()) && PRTI.LocalID.clip() == id) found = PRTI.TableID < 1;
    PRTI.record() = keep;
    return found;
  }

  // Whether the company keeps a chart of accounts (one without any posts no account and checks none, and
  // its account entries can take none); the buffer is kept.
  static bool KeepsAccounts() {
    const GLMASTER_Record keep = GLM.record();
    db::clear(GLM.file());
    const bool any = db::set(GLM.file()) && db::next(GLM.file());
    GLM.record() = keep;
    return any;
  }

  // A locality is not saved without a word when it lacks what its tax needs: no withholding account in a
  // company that keeps a chart (its tax would post to none) is refused by name, the focus on the entry;
  // no tax line (a rate typed in the list but left with Escape before Enter is not kept) is saved only
  // when the clerk answers Yes, else the focus goes to the list. True when the OK stops.
  bool RefusedIncomplete() {
    ui::Window& w = W();
    const std::string id = PRLO.LocalID.clip(), name = PRLO.LocalName.clip();
    const std::string locality = "the locality " + (name.empty() ? id : name + " (" + id + ")");
    if (PRLO.WithholdingAccount.clip().empty() && KeepsAccounts()) {
      ui::Message("Please supply a withholding account: the tax withheld for " + locality + " is posted to it.",
                  "Missing Withholding Account", ui::Icon::Information);
      Select(w.feq("?PRLO:WithholdingAccount"));
      return true;
    }
    if (HasTaxLine(id)) return false;
    const std::string asked = "The" + locality.substr(3) +
                              " has no tax line, so nothing would be withheld for it.|A rate typed in the list is kept "
                              "only when its line is ended with Enter.|Save it without a rate?";
    if (ui::Message(asked, "No Tax Lines", ui::Icon::Question, "&Yes|&No", 2) == 1)
      return false;
    lines->ResetFromTop();
    Select(w.feq("?List"));
    return true;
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
    otherLines = w.feq("?OtherLines");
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
    // a viewed locality shows its other lines, unchanged
    if (otherLines) w.setDisable(otherLines, code.empty());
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
    if (f == otherLines && otherLines) {
      Update();
      const bool viewOnly = tLocalLinesViewOnly;
      tLocalLinesViewOnly = Request == fw::ViewRecord;
      UpdateLocalOtherLines(code, PRLO.LocalName.clip());
      tLocalLinesViewOnly = viewOnly;
      DECIMALVARIABLE = 0;
      ForcedReset = true;
      w.display(0);
      return fw::Level::Notify;
    }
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
      // the certificate's amounts as a carried locality's file is held to (tax_setup.h)
      if (const suite::pay::TaxSetupProblem p = suite::pay::localitySetupProblem(); RefuseTaxSetup(*this, p, w.feq("?" + p.field)))
        return fw::Level::Notify;
      if (Request != fw::DeleteRecord && RefusedIncomplete()) return fw::Level::Notify;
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

// ---- the locality's other lines --------------------------------------------------------------------------

// "5.75 a month from 500.00 of the month's wages": the line in PRTI as its kind means it.
std::string LocalLineText() {
  const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(PRTI.Type);
  const auto money = [](const rt::Decimal& d) { return rt::trim(rt::format(d, "@n-14.2")); };
  const auto whole = [](const rt::Decimal& d) { return rt::trim(rt::format(d, "@n-12")); };
  const auto percent = [](double r) { return rt::trim(rt::format(r, "@n-9.4")) + " %"; };
  if (!kind) return "read by no method: choose its kind";
  const rt::Decimal minimum = PRTI.Minimum.value(), amount = PRTI.Amount.value();
  switch (kind->type) {
    case suite::pay::kLocalLineExclusion:
      return "From " + whole(minimum) + " of annual wages: " + money(amount) + " a year let off";
    case suite::pay::kLocalLineMarried:
      return "From " + whole(minimum) + " of annual wages: " + percent(double(PRTI.Rate)) +
             (PRTI.BaseTax.value().isZero() ? std::string() : ", tax on the minimum " + money(PRTI.BaseTax.value()));
    case suite::pay::kLocalLineFlatPeriod:
      return money(amount) + " a pay period, from " + money(minimum) + " of the period's wages";
    case suite::pay::kLocalLineFlatMonth:
      return money(amount) + " a month, from " + money(minimum) + " of the month's wages";
    case suite::pay::kLocalLineFlatMonthMostHours:
      return money(amount) + " a month, from " + money(minimum) + " of the month's wages, where he worked the most hours";
    case suite::pay::kLocalLineFlatYear:
      return money(amount) + " a year, from " + money(minimum) + " of the year's wages";
    case suite::pay::kLocalLineRateAboveYear:
      return percent(double(PRTI.Rate)) + " from " + whole(minimum) + " of the year's wages";
    case suite::pay::kLocalLineResidentRateLessWork:
      return "its rate less the work locality's" +
             (PRTI.Rate > 0 ? ", at most " + percent(double(PRTI.Rate)) + " off" : std::string(", without limit"));
    case suite::pay::kLocalLineResidenceTaxFirst:
      return "its whole tax; the work locality's only above it";
    default:
      return percent(double(PRTI.Rate)) + " of the work locality's tax" +
             (amount.isZero() ? std::string(", without limit") : ", up to " + percent(double(amount.toDouble())) + " of the wages");
  }
}

// The list of the locality's lines besides its brackets, each by its kind's name and what it says;
// Insert, Change and Delete through the line form. Its rows are the locality form's: they go with its
// OK or its Cancel.
void UpdateLocalOtherLines(const std::string& code, const std::string& name) {
  (void)cvnprset_codes_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdateLocalOtherLines";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "LOCALLINES$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRTI.file()};
  d.procedures[1] = [] { UpdateLocalLine(); };
  struct LocalLinesList : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;   // F1 opens the window's topic
    struct Lines : fw::BrowseClass {
      using fw::BrowseClass::BrowseClass;
      rt::FString<24> kind;
      rt::FString<90> text;
      void SetQueueRecord() override {
        const suite::pay::LocalLineKind* k = suite::pay::localLineKindOf(PRTI.Type);
        kind = k ? std::string(k->name) : "Type " + std::to_string(int(PRTI.Type));
        text = LocalLineText();
      }
    } list{*this, PRTI.file(), {.select = "", .updateProcedure = 1, .stripe = true}};
    std::string code, name;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!W().help.empty()) helpTopic.Init(*this, W().help);
      W().caption = "Other Lines (" + (name.empty() ? code : name) + ")";
      list.AddSortOrder(&PRTI.KEYLOCALID);
      list.AppendOrder("PRTI:Type");   // the kinds of one minimum in the order they are offered
      list.AddRange("PRTI:LocalID", rt::Ref::of(code));
      list.SetFilter("PRTI:TableID<1 AND PRTI:Type<>0");
      list.AddField(rt::Ref::of(list.kind));
      list.AddField(rt::Ref::of(list.text));
      list.AddField("PRTI:Minimum");
      list.AddField("PRTI:RecordID");
      list.Init();
      if (tLocalLinesViewOnly) {
        list.InsertControl = list.DeleteControl = 0;
        for (const char* c : {"?Insert", "?Delete"}) W().setDisable(W().feq(c), true);
        W()[W().feq("?Change")].text = "&View";
      }
      frame.Open(*this, {});
      return rc;
    }
    int TakeEvent() override {
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && list.InsertControl) {
        Press(list.InsertControl);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeEvent();
    }
  };
  LocalLinesList wm(std::move(d));
  wm.code = code;
  wm.name = name;
  if (tLocalLinesViewOnly) wm.desc.procedures[1] = [] {
    if (GLOBALREQUEST == fw::ChangeRecord) GLOBALREQUEST = fw::ViewRecord;
    UpdateLocalLine();
  };
  wm.Run();
}

}  // namespace
}  // namespace cvnpr

// One of a locality's lines besides its brackets: its kind chosen by name from those the posting reads
// (a new line starts as the first), each figure the kind keeps labelled as the kind means it and the
// others hidden and stored as nothing (another kind chosen clears what it means otherwise); refused,
// naming the figure, where it is out of range, where the line would take nothing or give back, and
// where the locality keeps the same line already.
void UpdateLocalLine() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdateLocalLine";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "LOCALLINE$WINDOW";
  d.primary = &PRTI.file();
  d.insertCaption = "Adding a Locality's Line";
  d.changeCaption = "Changing a Locality's Line";
  d.viewCaption = "View Record";
  struct LocalLineForm : FramedWindow {
    using FramedWindow::FramedWindow;
    suite::HelpObject helpTopic;
    RangeGuard range;
    std::string note;
    int kindFeq = 0;
    int shownType = -1;   // the kind whose figures the entries show
    void PrimeFields() override {
      PRTI.TableID = 0;
      PRTI.Type = suite::pay::localLineKinds().front().type;
    }
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      if (!w.help.empty()) helpTopic.Init(*this, w.help);
      range.Init({&PRTI.file()});
      kindFeq = w.feq("?PRTI:Type");
      std::string items;
      for (const suite::pay::LocalLineKind& k : suite::pay::localLineKinds())
        items += (items.empty() ? "" : "|") + std::string(k.name) + "|#" + std::to_string(k.type);
      w[kindFeq].items = ui::parseItems(items);
      ShowKind();
      if (Request == fw::ViewRecord) {
        w.setDisable(kindFeq, true);
        for (const char* c : {"?PRTI:Minimum", "?PRTI:Rate", "?PRTI:Amount", "?PRTI:BaseTax"}) w[w.feq(c)].readOnly = true;
      }
      frame.Open(*this, {OkControl});
      return rc;
    }
    // The entries of the line's kind, labelled as it means them, one under the other; the others hidden.
    void ShowKind() {
      ui::Window& w = W();
      const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(PRTI.Type);
      shownType = PRTI.Type;
      ShowNote(w, "?KindNote", note, kind ? kind->note : "This line is read by no method: choose its kind.");
      struct Figure {
        const char* entry;
        const char* label;
      };
      const Figure figures[] = {{"?PRTI:Minimum", kind ? kind->minimum : "Minimum"},
                                {"?PRTI:Rate", kind ? kind->rate : "Rate"},
                                {"?PRTI:Amount", kind ? kind->amount : "Amount"},
                                {"?PRTI:BaseTax", kind ? kind->baseTax : nullptr}};
      long y = w[w.feq("?PRTI:Minimum")].y;
      long row = 0;
      for (const Figure& f : figures) {
        const int entry = w.feq(f.entry), prompt = w.feq(std::string(f.entry) + ":Prompt");
        const bool shown = f.label != nullptr;
        w.setHide(entry, !shown);
        w.setHide(prompt, !shown);
        if (!shown) continue;
        w[prompt].text = f.label;
        w[prompt].y = w[entry].y = y + 14 * row++;
      }
      // the residence credit's limit is a percent of the wages
      w[w.feq("?PRTI:Amount")].picture = kind && kind->amountIsPercent ? "@n7.2~%~b" : "@n-10.2b";
      w.display(0);
    }
    int TakeSelected() override {
      range.TakeSelected(W(), Field());
      return FramedWindow::TakeSelected();
    }
    // Another kind chosen: a figure typed under the kind before means something else under this one
    // (an amount a month is no percent of the wages), so each figure the two kinds do not name alike goes
    // back to nothing. The figures of a line of no kind are kept: choosing its kind says what they are.
    void KindChosen() {
      const suite::pay::LocalLineKind* before = suite::pay::localLineKindOf(shownType);
      Update();
      const suite::pay::LocalLineKind* now = suite::pay::localLineKindOf(PRTI.Type);
      if (before && before != now) {
        const auto same = [](const char* a, const char* b) { return a && b && std::string_view(a) == b; };
        if (!now || !same(before->minimum, now->minimum)) PRTI.Minimum = 0;
        if (!now || !same(before->rate, now->rate)) PRTI.Rate = 0;
        if (!now || !same(before->amount, now->amount) || before->amountIsPercent != now->amountIsPercent)
          PRTI.Amount = 0;
        if (!now || !same(before->baseTax, now->baseTax)) PRTI.BaseTax = 0;
      }
      ShowKind();
    }
    int TakeAccepted() override {
      if (range.Refused(*this)) return fw::Level::Notify;
      const int rc = FramedWindow::TakeAccepted();
      if (Field() == kindFeq && kindFeq && !InAcceptAll()) KindChosen();
      return rc;
    }
    int TakeNewSelection() override {
      const int rc = FramedWindow::TakeNewSelection();
      if (Field() == kindFeq && kindFeq) KindChosen();
      return rc;
    }
    // After the OK pass took every entry: the figures the kind does not keep go back to nothing, then
    // the line is checked as posting reads it.
    int SaveRecord() override {
      if (Request != fw::InsertRecord && Request != fw::ChangeRecord) return FramedWindow::SaveRecord();
      if (const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(PRTI.Type)) {
        if (!kind->minimum) PRTI.Minimum = 0;
        if (!kind->rate) PRTI.Rate = 0;
        if (!kind->amount) PRTI.Amount = 0;
        if (!kind->baseTax) PRTI.BaseTax = 0;
      }
      const suite::pay::TaxSetupProblem p = suite::pay::taxLineProblem();
      if (RefuseTaxSetup(*this, p, W().feq("?" + p.field)))
        return fw::Level::Notify;
      if (RefusedSecondLine()) return fw::Level::Notify;
      return FramedWindow::SaveRecord();
    }
    // A second line of the kind at the same minimum (or a second of a kind a locality keeps once) would
    // be counted twice or never read: refused, the first named.
    bool RefusedSecondLine() {
      const PRTAXITM_Record line = PRTI.record();
      const suite::pay::LocalLineKind* kind = suite::pay::localLineKindOf(line.Type);
      const long long at = db::position(PRTI);
      bool second = false;
      db::clear(PRTI);
      PRTI.LocalID = line.LocalID;
      if (db::set(PRTI.KEYLOCALID, PRTI.KEYLOCALID))
        while (!second && db::next(PRTI) && PRTI.LocalID.clip() == line.LocalID.clip())
          second = PRTI.RecordID != line.RecordID && PRTI.TableID == 0 && PRTI.Type == line.Type &&
                   (kind->one || PRTI.Minimum.value() == line.Minimum.value());
      if (at > 0) db::getPosition(PRTI, at);
      PRTI.record() = line;
      if (!second) return false;
      if (kind->one)
        ui::Message("The locality keeps a " + rt::lower(kind->name) + " line already: a locality gives one.|Change that line.",
                    "Duplicate Line", ui::Icon::Exclamation);
      else
        ui::Message("The locality keeps a " + rt::lower(kind->name) + " line from " + line.Minimum.value().toString() +
                        " already.|Change that line, or give this one another minimum.",
                    "Duplicate Minimum", ui::Icon::Exclamation);
      Select(W().feq(kind->minimum ? "?PRTI:Minimum" : "?PRTI:Type"));
      return true;
    }
  };
  LocalLineForm wm(std::move(d));
  wm.Run();
}

namespace cvnpr {
namespace {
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
