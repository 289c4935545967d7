// Workers compensation and general liability codes: the two code lists edited in place (BrowsePRWC,
// BrowsePRLiab), the rate form of one state's row (UpdatePRStWC, UpdatePRStLiab), the read-only
// lookups of every rate row (BrowsePRWCState, BrowsePRLBState) and the rate increase of a state
// (IncreaseStateWC, IncreaseStateLB). Each pair is one implementation over two tables.
#include <algorithm>
#include <memory>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/eip.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {

double ChangedRate(double current, double pct, bool increase) {
  const double part = (pct * current) / 100;
  return increase ? current + part : current - part;
}

namespace {

// The differences of the twins.
struct CodeTwin {
  bool liability;
  const char* list;          // BrowsePRWC
  const char* caption;
  const char* codeHeader;
  int codeWidth, textWidth;
  const char* refusal;
  const char* help;
  db::File& codes() const { return liability ? PRL.file() : PRWC.file(); }
  db::File& rates() const { return liability ? PRSL.file() : PRSW.file(); }
  const char* pre() const { return liability ? "PRL" : "PRWC"; }
  const char* codeField() const { return liability ? "LBID" : "WCID"; }
};

const CodeTwin kWC{false,
                   "BrowsePRWC",
                   "Workers Compensation Craft Codes",
                   "ID",
                   38,
                   80,
                   "Your user access level is insufficient to make changes to the Workers Comp Code Dictionary.",
                   "html/PR_Workers_Comp_Codes.htm"};
const CodeTwin kLB{true,
                   "BrowsePRLiab",
                   "General Liability Craft Codes",
                   "Liability ID",
                   39,
                   120,
                   "Your user access level is insufficient to make changes to the General Liability Code Dictionary.",
                   "html/PR_Liability_Codes.htm"};

// The rows that carry a code: employees, state rate rows, timesheet lines and other pay types.
long CodeUses(const CodeTwin& t, const std::string& code) {
  const bool lb = t.liability;
  return CountRowsWith(PRE.file(), lb ? "Liability" : "WComp", code) + CountRowsWith(t.rates(), t.codeField(), code) +
         CountRowsWith(PRTD.file(), lb ? "LiabID" : "WCID", code) +
         CountRowsWith(PRO.file(), lb ? "LiabCode" : "WCompCode", code);
}
const char* const kCodeHolders = "employees, state rate rows, timesheet lines or other pay types";

// The in-place editing of a code list: a code that rows still carry keeps its name.
class CodeEditor : public fw::BrowseEIPManager {
 public:
  const CodeTwin* twin = nullptr;
  int ValidateRow() override {
    if (request_ != fw::ChangeRecord) return fw::Level::Benign;
    db::File& f = twin->codes();
    const std::vector<unsigned char> edited(f.record(), f.record() + f.recordSize());
    const std::string now = rt::clip(f.fieldRef(twin->codeField()).get().toString());
    std::string stored;
    const long long at = db::position(f);
    if (at > 0 && db::getPosition(f, at)) stored = rt::clip(f.fieldRef(twin->codeField()).get().toString());
    std::copy(edited.begin(), edited.end(), f.record());
    if (stored.empty() || stored == now) return fw::Level::Benign;
    const long uses = CodeUses(*twin, stored);
    std::copy(edited.begin(), edited.end(), f.record());
    return RenameRefused(stored, now, uses, kCodeHolders) ? fw::Level::Notify : fw::Level::Benign;
  }
};

// The code lists: one in-place editor per column; every edit action saves the row at once, the arrows
// carry on in the same column of the neighbouring row.
void RunCodeList(const CodeTwin& t) {
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = t.list;
  d.templateFile = "cvnpr$cvnprset";
  d.label = "CODES$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&t.codes(), &USR.file(), &t.rates(), &PRTD.file()};
  struct List : SetupList {
    using SetupList::SetupList;
    const CodeTwin* twin = nullptr;
    CodeEditor eip;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.caption = twin->caption;
      w.help = twin->help;
      auto& cols = w[w.feq("?List")].format.columns;
      cols[0].header = twin->codeHeader;
      cols[0].width = twin->codeWidth;
      cols[1].width = twin->textWidth;
      const std::string pre = twin->pre();
      const bool rights = ReadUserRow();
      const int right = twin->liability ? USR.EditLiabCodes : USR.EditWCCodes;
      if (!rights || right == 0) refusal = twin->refusal;
      list.AddSortOrder(twin->liability ? &PRL.KEYLBID : &PRWC.KEYWCID);
      list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("", pre + ":" + twin->codeField()));
      list.AddField(pre + ":" + twin->codeField());
      list.AddField(pre + ":Description");
      list.AddField(pre + ":RecordID");
      if (Request == fw::ViewRecord || !refusal.empty()) {
        // Changes are refused (or not offered): the buttons only answer.
        if (Request == fw::ViewRecord)
          for (const char* c : {"?Insert", "?Change", "?Delete"}) w.setDisable(w.feq(c), true);
      } else {
        eip.TabAction = eip.EnterAction = eip.FocusLossAction = fw::EIPAction::Save;
        eip.DeleteAction = fw::EIPAction::Save;
        eip.ArrowAction = fw::EIPAction::Save | fw::EIPAction::Next | fw::EIPAction::Column;
        eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
        eip.AddEditor(2, std::make_unique<fw::EditEntryClass>());
      }
      OpenList();
      if (refusal.empty() && Request != fw::ViewRecord) {
        eip.Init(*this, list);
        for (int c : eip.EditorControls()) frame.nav.KeepKeys(c);
      }
      return rc;
    }
    // Deleting a code that employees, rate rows, timesheet lines or other pay types still carry is allowed
    // after a warning; they keep it.
    void Delete() override {
      if (list.Records() == 0 || !list.UpdateBuffer()) return;
      const std::string code = rt::clip(twin->codes().fieldRef(twin->codeField()).get().toString());
      const long uses = CodeUses(*twin, code);
      if (!ConfirmCodeInUse(uses, kCodeHolders)) return;
      if (uses == 0 && ui::Message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                                   ui::Icon::Question, "&Yes|&No") != 1)
        return;
      fw::relate(twin->codes()).Delete(false);
      list.ResetFromTop();
    }
  };
  db::File& codes = t.codes();
  List wm(std::move(d), codes, {.select = "?Select", .stripe = true});
  wm.twin = &t;
  wm.eip.twin = &t;
  wm.Run();
}

// ---- the rate form of one state -------------------------------------------------------------------------

void RunRateForm(bool liability) {
  (void)cvnprset_codes_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = liability ? "UpdatePRStLiab" : "UpdatePRStWC";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "STRATE$WINDOW";
  d.primary = liability ? &PRSL.file() : &PRSW.file();
  d.files = {liability ? &PRL.file() : &PRWC.file(), &PRS.file()};
  d.historyKey = 734;
  d.insertCaption = liability ? "Insert a Liability Rate" : "Insert a Work Comp Rate";
  d.changeCaption = liability ? "Change a Liability Rate" : "Change a Work Comp Rate";
  d.viewCaption = "View Record";
  d.procedures[1] = liability ? BrowsePRLiab : BrowsePRWC;
  struct Form : FramedWindow {
    using FramedWindow::FramedWindow;
    bool liability = false;
    std::string STATECODEPROMPT;
    fw::LookupFieldClass code;
    int codeFeq = 0;
    db::File& codes() const { return liability ? PRL.file() : PRWC.file(); }
    db::File& rates() const { return liability ? PRSL.file() : PRSW.file(); }
    void PrimeFields() override {
      if (liability) PRSL.StateID = PRS.StateID.clip();
      else PRSW.StateID = PRS.StateID.clip();
    }
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      w.x += liability ? 226 : 222;
      w.y += 115;
      const char* pre = liability ? "PRSL" : "PRSW";
      w.bindUse("?Code", ui::bindRef(rates().fieldRef(liability ? "LBID" : "WCID")));
      w.bindUse("?StateCode", ui::bindRef(rates().fieldRef(liability ? "StateLBCode" : "StateWCCode")));
      w.bindUse("?EmployerRate", ui::bindRef(rates().fieldRef("EmployerRate")));
      w.bindUse("?EmployeeRate", ui::bindRef(rates().fieldRef("EmployeeRate")));
      codeFeq = w.feq("?Code");
      AddHistoryField(codeFeq, liability ? "LBID" : "WCID");
      AddHistoryField(w.feq("?StateCode"), liability ? "StateLBCode" : "StateWCCode");
      AddHistoryField(w.feq("?EmployerRate"), "EmployerRate");
      AddHistoryField(w.feq("?EmployeeRate"), "EmployeeRate");
      if (liability) w.setText(w.feq("?CodePrompt"), "Liability Code");
      (void)pre;
      code.Init(*this, {.entry = "?Code", .button = "?LookupCode", .table = &codes(),
                        .key = liability ? "KEYLBID" : "KEYWCID", .keyField = liability ? "LBID" : "WCID", .picker = 1});
      const bool noEmployee = liability ? PRS.LBEmployeeAcct.clip().empty() : PRS.WCEmployeeAcct.clip().empty();
      w.setHide(w.feq("?EmployeePrompt"), noEmployee);
      w.setHide(w.feq("?EmployeeRate"), noEmployee);
      if ((liability ? PRS.LBBase : PRS.WCBase) == 3)
        for (const char* c : {"?EmployerRate", "?EmployeeRate"}) w[w.feq(c)].picture = "@n$-10.5b";
      STATECODEPROMPT = PRS.StateName.clip() + " Code";
      w.setText(w.feq("?STATECODEPROMPT"), STATECODEPROMPT);
      ShowDescription();
      frame.Open(*this, {OkControl});
      return rc;
    }
    void ShowDescription() {
      W().update(codeFeq);
      db::clear(codes());
      codes().fieldRef(liability ? "LBID" : "WCID").set(rates().fieldRef(liability ? "LBID" : "WCID").get());
      if (!db::get(liability ? PRL.KEYLBID : PRWC.KEYWCID)) db::clear(codes());
      W().setDataText(W().feq("?CodeDescription"), rt::clip(codes().fieldRef("Description").get().toString()));
      W().display(0);
    }
    int TakeEvent() override {
      if (TakeEditPopup(*this)) return fw::Level::Notify;
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && Field() == codeFeq && code.Button) {
        Press(code.Button);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeEvent();
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && f == W().feq("?Help")) {
        W().pressKey(ui::Key::F1);
        return fw::Level::Notify;
      }
      if (f && f == OkControl && Request == fw::ViewRecord) {
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      // A rate belongs to a code: a row without one is not stored.
      if (f && f == OkControl && (Request == fw::InsertRecord || Request == fw::ChangeRecord)) {
        W().update(codeFeq);
        if (rt::clip(rates().fieldRef(liability ? "LBID" : "WCID").get().toString()).empty()) {
          ui::Beep(ui::Sound::Exclamation);
          Select(codeFeq);
          return fw::Level::Notify;
        }
      }
      const int rc = FramedWindow::TakeAccepted();
      if (f && (f == codeFeq || f == code.Button) && !InAcceptAll()) ShowDescription();
      return rc;
    }
  };
  Form wm(std::move(d));
  wm.liability = liability;
  wm.Run();
}

// ---- every rate row of every state ---------------------------------------------------------------------

void RunRateLookup(bool liability) {
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = liability ? "BrowsePRLBState" : "BrowsePRWCState";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "STRATES$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {liability ? &PRSL.file() : &PRSW.file()};
  struct Lookup : SetupList {
    using SetupList::SetupList;
    bool liability = false;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      // a Canadian company's rows are its provinces'
      const std::string state = rt::upper(COUNTRY.clip()) == "CANADA" ? "Province" : "State";
      w.caption = "Lookup " + state + (liability ? " General Liability Rates" : " Workers Comp Rates");
      w.help = liability ? "BrowsePRLBState" : "BrowsePRWCState";
      sendToHeader = (liability ? "General Liability Rates by " : "Workers Comp Rates by ") + state;
      if (liability) {
        w[w.feq("?List")].format = ui::ListFormat::parse(
            "24L(2)|M~State~@s2@36L(2)|M~GL Code~@s8@80L(2)|M~State Liability Code~@s20@[37R(2)|M~Employer~@n10.3@56R(2)|M~Employee~@n10.3@]|~Rates~");
        list.AddSortOrder(&PRSL.KEYSTATELBID);
        list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRSL:StateID"));
        for (const char* c : {"PRSL:StateID", "PRSL:LBID", "PRSL:StateLBCode", "PRSL:EmployerRate", "PRSL:EmployeeRate",
                              "PRSL:RecordID"})
          list.AddField(c);
      } else {
        list.AddSortOrder(&PRSW.KEYWCID);
        list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRSW:WCID"));
        for (const char* c : {"PRSW:StateID", "PRSW:WCID", "PRSW:StateWCCode", "PRSW:EmployerRate", "PRSW:EmployeeRate",
                              "PRSW:RecordID"})
          list.AddField(c);
      }
      if (state != "State") {
        ui::ListFormat& columns = w[w.feq("?List")].format;
        if (!columns.columns.empty()) columns.columns[0].header = state;
        if (columns.columns.size() > 2) columns.columns[2].header = (liability ? "Province Liability Code" : "Province WC Code");
      }
      OpenList();
      return rc;
    }
  };
  Lookup wm(std::move(d), liability ? PRSL.file() : PRSW.file(), {.select = "", .insert = "", .change = "", .del = "", .stripe = true});
  wm.liability = liability;
  wm.Run();
}

// ---- raising or lowering every rate of a state -----------------------------------------------------------

struct RateRow {
  std::string code;
  double currentEmployer = 0, currentEmployee = 0, newEmployer = 0, newEmployee = 0;
};

void RunIncrease(bool liability) {
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = liability ? "IncreaseStateLB" : "IncreaseStateWC";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "INCREASE$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {liability ? &PRSL.file() : &PRSW.file(), &PRS.file()};
  struct Increase : FramedWindow {
    using FramedWindow::FramedWindow;
    bool liability = false;
    std::string INCREASEDECREASE = "Increase";
    double RATE = 0;
    bool calculated = false;
    std::vector<RateRow> rows;
    int okFeq = 0, cancelFeq = 0, calculateFeq = 0;
    db::File& rates() const { return liability ? PRSL.file() : PRSW.file(); }
    std::string code() const { return rt::clip(rates().fieldRef(liability ? "LBID" : "WCID").get().toString()); }
    std::string state() const { return rt::clip(rates().fieldRef("StateID").get().toString()); }
    double rate(const char* f) const { return rates().fieldRef(f).get().toDouble(); }
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      if (liability) {
        w.caption = "Modify General Liability Rates";
        w[w.feq("?List")].format.columns[0].header = "Liab Craft";
      }
      w.bindUse("?INCREASEDECREASE", ui::bind(INCREASEDECREASE));
      w.bindUse("?RATE", ui::bind(RATE));
      okFeq = w.feq("?OK");
      cancelFeq = w.feq("?Cancel");
      calculateFeq = w.feq("?Calculate");
      const std::string id = PRS.StateID.clip();
      db::clear(rates());
      rates().fieldRef("StateID").set(rt::Value(id));
      const db::Key& byState = liability ? PRSL.KEYSTATEID : PRSW.KEYSTATEID;
      if (db::set(byState, byState))
        while (db::next(rates()) && state() == id)
          rows.push_back({code(), rate("EmployerRate"), rate("EmployeeRate"), 0, 0});
      // Each of the five columns carries its four colours after its value: odd rows the list's own
      // background, even rows the button face, so the rows of a long list are told apart.
      w[w.feq("?List")].rows = ui::rowsFrom(
          [this] { return static_cast<long>(rows.size()); },
          [this](long row, int field) -> std::string {
            if (row < 1 || row > static_cast<long>(rows.size()) || field < 1 || field > 25) return {};
            const RateRow& r = rows[static_cast<std::size_t>(row - 1)];
            const int column = (field - 1) / 5, part = (field - 1) % 5;
            if (part == 2) return row % 2 == 0 ? std::to_string(0x8000000FL) : std::string();
            if (part != 0) return {};
            switch (column) {
              case 0: return r.code;
              case 1: return ui::detail::fromDouble(r.currentEmployer);
              case 2: return ui::detail::fromDouble(r.newEmployer);
              case 3: return ui::detail::fromDouble(r.currentEmployee);
              default: return ui::detail::fromDouble(r.newEmployee);
            }
          });
      w.setFocus(w.feq("?IncreaseRadio"));
      w.display(0);
      frame.Open(*this, {okFeq});
      return rc;
    }
    void Calculate() {
      Update();
      if (RATE == 0) return;
      const bool increase = rt::clip(INCREASEDECREASE) == "Increase";
      // A decrease of more than all of a rate would make it negative: refused, nothing changes.
      if (!increase && RATE > 100)
        for (const RateRow& r : rows)
          if (r.currentEmployer != 0 || r.currentEmployee != 0) {
            ui::Message("A rate cannot be decreased by more than 100%: the rates would become negative.",
                        "Invalid Percentage", ui::Icon::Exclamation);
            Select(W().feq("?RATE"));
            return;
          }
      for (RateRow& r : rows) {
        r.newEmployer = ChangedRate(r.currentEmployer, RATE, increase);
        r.newEmployee = ChangedRate(r.currentEmployee, RATE, increase);
      }
      calculated = true;
      W().display(W().feq("?List"));
    }
    // Every rate row of the state in one transaction: a row that cannot be written takes the others
    // back with it, so pressing OK again (or opening the window again) raises each rate once only.
    // False when nothing was written; the window then stays open with its entries.
    bool Save() {
      const std::string id = PRS.StateID.clip();
      db::File& f = rates();
      const char* caption = liability ? "General Liability Rates Not Changed" : "Workers Comp Rates Not Changed";
      if (!db::beginTransaction({&f}, 5)) {
        ui::Message("The rates could not be changed: another user is saving in this company at the moment.|"
                    "No rate was changed.  Please press OK again.",
                    caption, ui::Icon::Exclamation);
        return false;
      }
      std::vector<long long> positions;
      db::clear(f);
      f.fieldRef("StateID").set(rt::Value(id));
      const db::Key& byState = liability ? PRSL.KEYSTATEID : PRSW.KEYSTATEID;
      if (db::set(byState, byState))
        while (db::next(f) && state() == id) positions.push_back(db::position(f));
      const char* suffix = liability ? " Saving PRStLiab" : " Saving PRStWC";
      std::string failure;
      for (long long p : positions) {
        if (!db::getPosition(f, p)) {
          failure = rt::clip(rt::error()) + suffix;
          break;
        }
        const std::string c = code();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const RateRow& r) { return r.code == c; });
        if (it == rows.end()) continue;  // added by another user since the window opened: left alone
        f.fieldRef("EmployerRate").set(rt::Value(it->newEmployer));
        f.fieldRef("EmployeeRate").set(rt::Value(it->newEmployee));
        if (!db::put(f)) {
          failure = rt::clip(rt::error()) + suffix;
          break;
        }
      }
      if (failure.empty() && !db::commit()) failure = rt::clip(rt::error()) + " Committing the rates";
      if (failure.empty()) return true;
      if (db::inTransaction()) db::rollback();
      ui::Message(failure + "|No rate was changed; every rate is as it was.", caption, ui::Icon::Exclamation);
      return false;
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && f == calculateFeq) {
        Calculate();
        return fw::Level::Notify;
      }
      if (f && f == okFeq) {
        if (calculated && !Save()) return fw::Level::Notify;
        SetResponse(fw::RequestCompleted);
        return fw::Level::Notify;
      }
      if (f && f == cancelFeq) {
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
  };
  Increase wm(std::move(d));
  wm.liability = liability;
  wm.Run();
}

}  // namespace
}  // namespace cvnpr

void BrowsePRWC() { cvnpr::RunCodeList(cvnpr::kWC); }
void BrowsePRLiab() { cvnpr::RunCodeList(cvnpr::kLB); }
void UpdatePRStWC() { cvnpr::RunRateForm(false); }
void UpdatePRStLiab() { cvnpr::RunRateForm(true); }
void BrowsePRWCState() { cvnpr::RunRateLookup(false); }
void BrowsePRLBState() { cvnpr::RunRateLookup(true); }
void IncreaseStateWC() { cvnpr::RunIncrease(false); }
void IncreaseStateLB() { cvnpr::RunIncrease(true); }
