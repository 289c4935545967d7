// Deductions and employer accruals: the two-page form (UpdatePRDed), the list and picker with its
// delete guard (BrowsePRDed) and the window of the employees that hold a deduction (DisplayEmpQ).
#include <algorithm>
#include <tuple>
#include <memory>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/program_rules.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/framework/lookup.h"
#include "platform/rt/errors.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {

namespace {

// A definition's state, program and locality rules (PRDEDST, PRPROGEX and PRLOCEX of kind "D") removed.
bool DeleteDeductionRules(std::uint16_t number) {
  if (!DeleteLocalityRules("D", number)) return false;
  db::clear(PRDS.file());
  PRDS.DedNumber = number;
  while (db::set(PRDS.KEYDEDSTATE, 1) && db::next(PRDS.file()) && PRDS.DedNumber == number)
    if (!db::del(PRDS.file())) return false;
  db::clear(PRPX.file());
  PRPX.Kind = "D";
  PRPX.Number = number;
  while (db::set(PRPX.KEYRULE, 2) && db::next(PRPX.file()) && PRPX.Kind.clip() == "D" && std::uint32_t(PRPX.Number) == number)
    if (!db::del(PRPX.file())) return false;
  return true;
}
const char* const kBox12Entries[] = {"None", "A", "B", "C", "D  401(k)", "E  403(b)", "F  408(k)(6)", "G  457(b)",
                                     "H  501(c)(18)(D)", "J  Nontaxable sick pay", "K", "L", "M", "N", "P", "Q",
                                     "R  MSA", "S  408(p)", "T", "V", "W  HSA", "Y", "Z", "AA Roth 401(k)",
                                     "BB Roth 403(b)", "DD Health Coverage", "EE Roth 457(b)"};
}  // namespace

std::string Box12CodeOf(const std::string& entry) {
  const std::string e = rt::clip(entry);
  if (e.empty() || e == "None") return "";
  for (const char* two : {"AA", "BB", "DD", "EE"})
    if (e.rfind(two, 0) == 0) return two;
  return e.substr(0, 1);
}

std::string Box12EntryOf(const std::string& code) {
  const std::string c = rt::clip(code);
  if (c.empty()) return "None";
  for (const char* e : kBox12Entries) {
    const std::string entry = e;
    if (entry == "None") continue;
    if (Box12CodeOf(entry) == c) return entry;
  }
  return c;
}

namespace {

// The employees the delete guard found; each thread has its own, so two lists never share one.
struct EmpRow {
  std::uint16_t id = 0;
  std::string name;
};
thread_local std::vector<EmpRow> tEmpQ;

const char* const kExempt[] = {"ExemptFedTax",   "ExemptSS",         "ExemptMC",        "ExemptFedUnemp",
                               "ExemptStateTax", "ExemptStateUnemp", "ExemptWorkComp",  "ExemptLiability",
                               "ExemptLocalTax", "ExemptDisability"};

constexpr int kDeductionGLPicker = 10, kDeductionVendorPicker = 11, kDeductionBatchPicker = 12;

class DeductionForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  std::string box12, accBox12;
  fw::LookupFields lookups;
  RangeGuard range;
  int numberFeq = 0, kindFeq = 0, matchFeq = 0, directFeq = 0, limitBaseFeq = 0, matchBaseFeq = 0, matchGLFeq = 0,
      typeFeq = 0, descFeq = 0, abbrevFeq = 0, helpFeq = 0, accNumberFeq = 0, rulesFeq = 0, ruleStateFeq = 0;
  // The definition's own rule for a state whose tax treats it otherwise than its "State Tax" box
  // (PRDEDST, `program` blank), for a state's insurance program that treats it otherwise than its
  // "Disability Insurance" box (PRPROGEX, `program` its code), or for a locality of the state whose tax
  // treats it otherwise than the locality's tax base says (PRLOCEX, `program` the locality's code,
  // `locality` set), kept with the row at OK.
  struct StateRule {
    std::string state, program;
    bool exempt = false;
    bool locality = false;
  };
  std::vector<StateRule> stateRules;
  std::uint16_t rulesNumber = 0;  // the number the stored rules are under (0: none yet)
  std::string ruleState, ruleProgram;
  long ruleExempt = 1;

  void PrimeFields() override {
    PRD.Type = "Flat Amount";
    PRD.LimitBase = "Deduction";
    PRD.MatchLimitBase = 1;
  }

  int Init() override {
    (void)cvnprset_codes_templates();
    Errors = &cvnpr::Errors();
    // The window shows "Gross Wage" for the stored "Gross" (the row as opened is compared in that form).
    if (PRD.LimitBase.clip() == "Gross") PRD.LimitBase = "Gross Wage";
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    db::clear(SYS);
    if (!(db::set(SYS.file()) && db::next(SYS))) db::clear(SYS);
    ui::Window& w = W();
    if (Request == fw::InsertRecord) w.caption = "Adding a Standard Deduction (New)";
    else if (Request == fw::ChangeRecord) w.caption = "Changing a Standard Deduction (" + PRD.Description.clip() + ")";
    else if (Request == fw::ViewRecord) w.caption = "View Record";
    numberFeq = w.feq("?PRD:DedNumber");
    kindFeq = w.feq("?PRD:SeparateAPLineItems");
    matchFeq = w.feq("?PRD:EmployerMatch");
    directFeq = w.feq("?PRD:DirectDeposit");
    limitBaseFeq = w.feq("?PRD:LimitBase");
    matchBaseFeq = w.feq("?PRD:MatchLimitBase");
    matchGLFeq = w.feq("?PRD:MatchGLAccount");
    typeFeq = w.feq("?PRD:Type");
    descFeq = w.feq("?PRD:Description");
    abbrevFeq = w.feq("?PRD:Abbreviation");
    helpFeq = w.feq("?Help");
    accNumberFeq = w.feq("?AccDedNumber");
    // The accrual page shows the same fields as the deduction page.
    range.Init({&PRD.file()});
    range.Alias("?AccDedNumber", PRD.file(), "DedNumber");
    range.Alias("?AccMatchVendorID", PRD.file(), "MatchVendorID");
    range.Alias("?AccMatchAPBatchID", PRD.file(), "MatchAPBatchID");
    w.bindUse("?AccDedNumber", ui::bindRef(PRD.file().fieldRef("DedNumber")));
    w.bindUse("?AccDescription", ui::bindRef(PRD.file().fieldRef("Description")));
    w.bindUse("?AccAbbreviation", ui::bindRef(PRD.file().fieldRef("Abbreviation")));
    w.bindUse("?AccGLAccount", ui::bindRef(PRD.file().fieldRef("MatchGLAccount")));
    w.bindUse("?AccMatchVendorID", ui::bindRef(PRD.file().fieldRef("MatchVendorID")));
    w.bindUse("?AccMatchAPBatchID", ui::bindRef(PRD.file().fieldRef("MatchAPBatchID")));
    w.bindUse("?AccMatchAPCreateNew", ui::bindRef(PRD.file().fieldRef("MatchAPCreateNew")));
    for (const char* e : kExempt) w.bindUse(std::string("?Acc") + e, ui::bindRef(PRD.file().fieldRef(e)));
    box12 = accBox12 = Box12EntryOf(PRD.Box12Code.clip());
    w.bindUse("?Box12Description", ui::bind(box12));
    w.bindUse("?AccBox12Description", ui::bind(accBox12));
    for (const char* f : {"SeparateAPLineItems", "DedNumber", "Description", "Abbreviation", "GLAccount", "Type",
                          "LimitBase", "Limit", "ReduceLimit", "CertPRAssessment", "DirectDeposit", "Section125",
                          "VendorID", "APBatchID", "APCreateNew", "EmployerMatch", "MatchPercent", "MatchLimit",
                          "MatchLimitBase", "MatchGLAccount", "MatchVendorID", "MatchAPBatchID", "MatchAPCreateNew"})
      AddHistoryField(w.feq(std::string("?PRD:") + f), f);
    for (const char* e : kExempt) AddHistoryField(w.feq(std::string("?PRD:") + e), e);
    // The accrual page's entries recall the same fields.
    for (const auto& [use, field] : {std::pair{"?AccDedNumber", "DedNumber"}, {"?AccDescription", "Description"},
                                     {"?AccAbbreviation", "Abbreviation"}, {"?AccGLAccount", "MatchGLAccount"},
                                     {"?AccMatchVendorID", "MatchVendorID"}, {"?AccMatchAPBatchID", "MatchAPBatchID"},
                                     {"?AccMatchAPCreateNew", "MatchAPCreateNew"}})
      AddHistoryField(w.feq(use), field);
    for (const char* e : kExempt) AddHistoryField(w.feq(std::string("?Acc") + e), e);
    lookups.Add(*this, {
        {"?PRD:GLAccount", "?LookupGLAccount", &GLM.file(), "KEYACCOUNT", "Account", kDeductionGLPicker},
        {"?PRD:MatchGLAccount", "?LookupMatchGLAccount", &GLM.file(), "KEYACCOUNT", "Account", kDeductionGLPicker},
        {"?AccGLAccount", "?LookupAccGLAccount", &GLM.file(), "KEYACCOUNT", "Account", kDeductionGLPicker},
        {"?PRD:VendorID", "?LookupVendor", &APV.file(), "KEYVENDORID", "VendorID", kDeductionVendorPicker},
        {"?PRD:MatchVendorID", "?LookupMatchVendor", &APV.file(), "KEYVENDORID", "VendorID", kDeductionVendorPicker},
        {"?AccMatchVendorID", "?LookupAccVendor", &APV.file(), "KEYVENDORID", "VendorID", kDeductionVendorPicker},
        {"?PRD:APBatchID", "?LookupBatch", &APB.file(), "KEYBATCHID", "BatchID", kDeductionBatchPicker},
        {"?PRD:MatchAPBatchID", "?LookupMatchBatch", &APB.file(), "KEYBATCHID", "BatchID", kDeductionBatchPicker},
        {"?AccMatchAPBatchID", "?LookupAccBatch", &APB.file(), "KEYBATCHID", "BatchID", kDeductionBatchPicker},
    });
    DirectDepositRule();
    MatchRule(false);
    if (SYS.PayrollType == 1) w.setText(w.feq("?PRD:ExemptSS"), "Tiers I && II");
    LimitBaseRule();
    if (rt::upper(COUNTRY.clip()) == "CANADA") {
      w.setText(w.feq("?PRD:ExemptSS"), "Canada Pension Plan");
      w.setText(w.feq("?PRD:ExemptMC"), "Employment Insurance");
      w.setText(w.feq("?PRD:ExemptStateTax"), "Provincial Tax");
      for (const char* c : {"?PRD:ExemptFedUnemp", "?PRD:ExemptStateUnemp", "?PRD:ExemptLocalTax", "?PRD:ExemptDisability"})
        w.setHide(w.feq(c), true);
    }
    UnitRule();
    StateRulesInit();
    ApplyLetterCase(w, descFeq, "PRD:Description");
    ApplyLetterCase(w, abbrevFeq, "PRD:Abbreviation");
    PageRule();
    w.display(0);
    frame.Open(*this, {OkControl});
    return rc;
  }

  // The state rules of the definition as stored, in the list.
  void StateRulesInit() {
    ui::Window& w = W();
    rulesFeq = w.feq("?StateRules");
    ruleStateFeq = w.feq("?StateRuleState");
    w.bindUse("?StateRuleState", ui::bind(ruleState));
    w.bindUse("?StateRuleProgram", ui::bind(ruleProgram));
    w.bindUse("?StateRuleExempt", ui::bind(ruleExempt));
    stateRules.clear();
    rulesNumber = Request == fw::InsertRecord ? 0 : static_cast<std::uint16_t>(PRD.DedNumber);
    if (rulesNumber != 0) {
      db::clear(PRDS.file());
      PRDS.DedNumber = rulesNumber;
      if (db::set(PRDS.KEYDEDSTATE, 1))
        while (db::next(PRDS.file()) && PRDS.DedNumber == rulesNumber)
          stateRules.push_back({PRDS.StateID.clip(), std::string(), PRDS.ExemptStateTax != 0});
      db::clear(PRPX.file());
      PRPX.Kind = "D";
      PRPX.Number = rulesNumber;
      if (db::set(PRPX.KEYRULE, 2))
        while (db::next(PRPX.file()) && PRPX.Kind.clip() == "D" && std::uint32_t(PRPX.Number) == rulesNumber)
          stateRules.push_back({PRPX.StateID.clip(), PRPX.Code.clip(), PRPX.Exempt != 0});
      for (const LocalityRule& r : LocalityRulesOf("D", rulesNumber))
        stateRules.push_back({r.state, r.locality, r.exempt, true});
      std::stable_sort(stateRules.begin(), stateRules.end(), StateRuleOrder);
    }
    StateRulesShow();
  }
  static bool StateRuleOrder(const StateRule& a, const StateRule& b) {
    return std::tie(a.state, a.locality, a.program) < std::tie(b.state, b.locality, b.program);
  }
  void StateRulesShow() {
    ui::Window& w = W();
    w[rulesFeq].rows = ui::rowsOf(
        stateRules, {[](const StateRule& r) { return r.state; },
                     [](const StateRule& r) {
                       return r.locality ? LocalityRuleCaption(r.program)
                                         : r.program.empty() ? std::string("State Tax") : r.program;
                     },
                     [](const StateRule& r) {
                       return std::string(r.exempt ? "Exempt" : r.program.empty() || r.locality ? "Taxed" : "Wages");
                     }});
  }
  // "Set": the typed state's rule (of its tax, or of the program or locality typed), added or changed; a
  // state State Setup does not hold, or a code that is none of its programs or localities, is refused.
  void SetStateRule() {
    ui::Window& w = W();
    w.update(ruleStateFeq);
    w.update(w.feq("?StateRuleProgram"));
    w.update(w.feq("?StateRuleExempt"));
    const std::string state = rt::upper(rt::clip(ruleState));
    std::string program = rt::trim(ruleProgram);
    if (state.empty()) {
      ui::Message("Type the code of the state whose rule this is.", "State Tax by State", ui::Icon::Exclamation);
      Select(ruleStateFeq);
      return;
    }
    db::clear(PRS.file());
    PRS.StateID = state;
    if (!db::get(PRS.KEYSTATEID)) {
      ui::Message("State " + state + " is not in State Setup: add the state there first.", "State Tax by State",
                  ui::Icon::Exclamation);
      Select(ruleStateFeq);
      return;
    }
    // one of the state's programs, else one of its localities
    const bool locality = !program.empty() && !KeptProgramCode(state, program) && KeptLocalityCode(state, program);
    if (!program.empty() && !locality && !KeptProgramCode(state, program)) {
      ui::Message("State " + state + " keeps no insurance program or locality " + program +
                      ": its programs are on the \"Unemployment & Disability\" tab of State Setup, its localities "
                      "on its \"Local Taxes\" tab.",
                  "State Tax by State", ui::Icon::Exclamation);
      Select(w.feq("?StateRuleProgram"));
      return;
    }
    auto at = std::find_if(stateRules.begin(), stateRules.end(), [&](const StateRule& r) {
      return r.state == state && r.locality == locality && rt::equalNoCase(r.program, program);
    });
    const StateRule rule{state, program, false, locality};
    if (at == stateRules.end())
      at = stateRules.insert(std::upper_bound(stateRules.begin(), stateRules.end(), rule, StateRuleOrder), rule);
    at->exempt = ruleExempt == 1;
    ruleState.clear();
    ruleProgram.clear();
    StateRulesShow();
    w.setSelection(rulesFeq, static_cast<long>(at - stateRules.begin()) + 1);
  }
  void RemoveStateRule() {
    const long row = W().choice(rulesFeq);
    if (row < 1 || row > static_cast<long>(stateRules.size())) return;
    stateRules.erase(stateRules.begin() + (row - 1));
    StateRulesShow();
  }
  // The rules under the stored row's number, in place of those stored before (under its old number too).
  bool SaveStateRules(const std::vector<StateRule>& rules) {
    const auto number = static_cast<std::uint16_t>(PRD.DedNumber);
    for (const std::uint16_t n : {rulesNumber, number}) {
      if (n == 0) continue;
      if (!DeleteDeductionRules(n)) return false;
    }
    for (const StateRule& r : rules) {
      if (r.locality) {
        if (!AddLocalityRule("D", number, r.program, r.exempt)) return false;
        continue;
      }
      if (!r.program.empty()) {
        if (!AddProgramRule("D", number, r.state, r.program, r.exempt)) return false;
        continue;
      }
      db::clear(PRDS.file());
      PRDS.DedNumber = number;
      PRDS.StateID = r.state;
      PRDS.ExemptStateTax = r.exempt ? 1 : 0;
      if (!db::add(PRDS.file())) return false;
    }
    return true;
  }

  void PageRule() {
    ui::Window& w = W();
    const bool accrual = PRD.SeparateAPLineItems == 1;
    for (const char* c : {"?DedGeneral", "?DedPayment", "?DedExempt", "?DedMatch", "?DedStates"}) w.setHide(w.feq(c), accrual);
    for (const char* c : {"?AccGeneral", "?AccPayment", "?AccExempt"}) w.setHide(w.feq(c), !accrual);
  }
  void DirectDepositRule() {
    ui::Window& w = W();
    const bool on = PRD.DirectDeposit == 1;
    if (on) PRD.GLAccount = SYS.WagesPayable.clip();
    for (const char* c : {"?PRD:GLAccount:Prompt", "?PRD:GLAccount", "?LookupGLAccount"}) w.setDisable(w.feq(c), on);
  }
  void MatchRule(bool ticked) {
    ui::Window& w = W();
    const bool on = PRD.EmployerMatch == 1;
    for (const char* c : {"?PRD:MatchPercent:Prompt", "?PRD:MatchPercent", "?MatchPercentUnit", "?PRD:MatchLimit:Prompt",
                          "?PRD:MatchLimit", "?MatchLimitUnit", "?PRD:MatchLimitBase", "?PRD:MatchGLAccount:Prompt",
                          "?PRD:MatchGLAccount", "?LookupMatchGLAccount"})
      w.setDisable(w.feq(c), !on);
    if (on && ticked && PRD.Type.clip() == "Percent of Net") PRD.Type = "Percent of Gross";
    w[typeFeq].items = ui::parseItems(on ? "Flat Amount|Percent of Gross|Amount per Hour"
                                         : "Flat Amount|Percent of Gross|Percent of Net|Amount per Hour");
  }
  void LimitBaseRule() {
    W().setDisable(W().feq("?PRD:ReduceLimit"), PRD.LimitBase.clip() != "Deduction");
  }
  void UnitRule() { W().setText(W().feq("?MatchLimitUnit"), PRD.MatchLimitBase == 1 ? "$" : "%"); }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      const int key = KeyCode();
      if (key == ui::Key::Ctrl + ui::Key::MouseLeft && (Field() == descFeq || Field() == abbrevFeq) && Field()) {
        LetterCaseMenu(W(), Field(), Field() == descFeq ? "PRD:Description" : "PRD:Abbreviation");
        return fw::Level::Notify;
      }
      if (key == ui::Key::F2 && lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
      if (key == ui::Key::F10 && OkControl) {
        Press(OkControl);
        return fw::Level::Notify;
      }
    }
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    if (Field() == matchGLFeq && matchGLFeq && PRD.MatchGLAccount.clip().empty() && PRD.EmployerMatch == 1) {
      PRD.MatchGLAccount = PRD.GLAccount.clip();
      W().display(matchGLFeq);
    }
    return FramedWindow::TakeSelected();
  }

  // A number the lines naming a deduction cannot hold is refused before it is stored.
  bool NumberRefused() {
    if (PRD.DedNumber <= kMaxDeductionNumber) return false;
    ui::Message("Deduction numbers run from 1 to " + std::to_string(kMaxDeductionNumber) + ".",
                "Invalid Deduction Number", ui::Icon::Exclamation);
    Select(PRD.SeparateAPLineItems == 1 ? accNumberFeq : numberFeq);
    return true;
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    if (f == OkControl) return TakeOk();
    if (f == W().feq("?SetStateRule")) {
      SetStateRule();
      return fw::Level::Notify;
    }
    if (f == W().feq("?RemoveStateRule")) {
      RemoveStateRule();
      return fw::Level::Notify;
    }
    if (f == helpFeq) {
      Update();
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    const int rc = FramedWindow::TakeAccepted();
    if (InAcceptAll()) return rc;
    ui::Window& w = W();
    if (f == numberFeq || f == accNumberFeq) {
      w.update(f);
      if (NumberRefused()) return fw::Level::Notify;
    } else if (f == kindFeq) {
      w.update(f);
      PageRule();
    } else if (f == matchFeq) {
      w.update(f);
      MatchRule(true);
    } else if (f == directFeq) {
      w.update(f);
      DirectDepositRule();
    } else if (f == limitBaseFeq) {
      w.update(f);
      LimitBaseRule();
    } else if (f == matchBaseFeq || f == w.feq("?MatchPercentOfGross") || f == w.feq("?MatchDollarAmount")) {
      w.update(matchBaseFeq);
      UnitRule();
    } else if (f == w.feq("?Box12Description")) {
      w.update(f);
      accBox12 = box12;
    } else if (f == w.feq("?AccBox12Description")) {
      w.update(f);
      box12 = accBox12;
    }
    w.display(0);
    return rc;
  }

  bool changedAtSave = false;
  // The stored forms of the box 12 code and the limit base, right before the row is written.
  int SaveRecord() override {
    // (the change test reads the screen into the record first)
    const std::string code = Box12CodeOf(PRD.SeparateAPLineItems == 1 ? accBox12 : box12);
    changedAtSave = (RecordChanged() || code != PRD.Box12Code.clip()) && Incomplete() == 0;
    PRD.Box12Code = code;
    const bool gross = PRD.LimitBase.clip() == "Gross Wage";
    // The row and its state rules are stored together, or neither.
    const char* const what = "Saving the deduction with its state rules";
    if (!fw::BeginChanges({&PRD.file(), &PRDS.file(), &PRPX.file(), &PRLX.file()}, 5, what)) return fw::Level::Notify;
    if (gross) PRD.LimitBase = "Gross";
    // An accrual is no one's wages: its state rules go with the kind.
    const std::vector<StateRule> rules = PRD.SeparateAPLineItems == 1 ? std::vector<StateRule>{} : stateRules;
    int rc = FramedWindow::SaveRecord();
    if (rc == fw::Level::Benign && !SaveStateRules(rules)) {
      ui::Message("The deduction was not saved: its state rules could not be stored.|" + rt::error(), "State Tax by State",
                  ui::Icon::Exclamation);
      rc = fw::Level::Notify;
    }
    if (rc != fw::Level::Benign) {
      db::rollback();
      if (gross) PRD.LimitBase = "Gross Wage";
      return rc;
    }
    if (!fw::CommitChanges(what)) {
      if (gross) PRD.LimitBase = "Gross Wage";
      return fw::Level::Notify;
    }
    stateRules = rules;
    rulesNumber = static_cast<std::uint16_t>(PRD.DedNumber);
    return rc;
  }

  int TakeOk() {
    Update();
    if (PRD.DedNumber == 0) return fw::Level::Notify;
    if (NumberRefused()) return fw::Level::Notify;
    if (Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    if (PRD.VendorID != 0 && PRD.APBatchID == 0) {
      ui::Message("Please supply a batch number.", "Missing Batch Number", ui::Icon::Information);
      Select(W().feq("?PRD:APBatchID"));
      return fw::Level::Notify;
    }
    // The matched or accrued amounts are paid the same way: a vendor needs its batch.
    if (PRD.MatchVendorID != 0 && PRD.MatchAPBatchID == 0) {
      ui::Message("Please supply a batch number.", "Missing Batch Number", ui::Icon::Information);
      Select(W().feq(PRD.SeparateAPLineItems == 1 ? "?AccMatchAPBatchID" : "?PRD:MatchAPBatchID"));
      return fw::Level::Notify;
    }
    if (PRD.VendorID != 0 && PRD.APBatchID != 0 && PRD.EmployerMatch != 0 && PRD.MatchVendorID == 0 &&
        PRD.MatchAPBatchID == 0 &&
        ui::Message("Are you sure you want to create an AP Invoice Batch for the |Employee portion and NOT for the "
                    "Employer Match portion?",
                    "Confirm No Batching of Employer Portion", ui::Icon::Question, "&Continue|&Fix") != 1)
      return fw::Level::Notify;
    const int request = Request;
    const std::string text = " Deduction (" + std::to_string(PRD.DedNumber) + ") " + PRD.Description.clip();
    const int rc = FramedWindow::TakeAccepted();
    if (Response != fw::RequestCompleted) return rc;
    // The audit row follows the stored row.
    if (request == fw::InsertRecord) suite::LogUserActivity(kDeductionLogArea, "Added" + text);
    else if (request == fw::ChangeRecord && changedAtSave) suite::LogUserActivity(kDeductionLogArea, "Changed" + text);
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePRDed() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePRDed";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "DED$WINDOW";
  d.primary = &PRD.file();
  d.files = {&APB.file(), &APV.file(), &GLM.file(), &SYS.file(), &USL.file(), &PRS.file()};
  d.historyKey = 734;
  d.procedures[kDeductionGLPicker] = BROWSEGLMASTER;
  d.procedures[kDeductionVendorPicker] = BROWSEAPVENDOR;
  d.procedures[kDeductionBatchPicker] = SELECTAPBATCH;
  // the definition's state, program and locality rules, tables of the program's own
  db::OpenTables rules{&PRDS.file(), &PRPX.file(), &PRSP.file(), &PRLX.file(), &PRLO.file()};
  DeductionForm wm(std::move(d));
  wm.Run();
}

void DisplayEmpQ() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "DisplayEmpQ";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "EMPQ$WINDOW";
  d.ok.clear();
  d.cancel.clear();
  struct Window : FramedWindow {
    using FramedWindow::FramedWindow;
    std::string prompt;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      ShowNote(w, "?Prompt", prompt,
                "This deduction cannot be deleted because the following employees have the deduction set up in their "
                "employee record:");
      w[w.feq("?List")].rows = ui::rowsOf(tEmpQ, {[](const EmpRow& r) { return std::to_string(r.id); },
                                                  [](const EmpRow& r) { return r.name; }});
      w.setFocus(w.feq("?OK"));
      frame.Open(*this, {w.feq("?OK")});
      return rc;
    }
    int TakeAccepted() override {
      if (Field() && Field() == W().feq("?OK")) {
        SetResponse(fw::RequestCompleted);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
  };
  Window wm(std::move(d));
  wm.Run();
}

void BrowsePRDed() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRDed";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "DEDS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRD.file(), &PRE.file(), &PRED.file(), &USL.file()};
  d.procedures[1] = UpdatePRDed;
  struct List : SetupList {
    using SetupList::SetupList;
    std::string type, account;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      list.AddSortOrder(&PRD.KEYDEDNUMBER);
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRD:DedNumber"));
      list.AddField("PRD:DedNumber");
      list.AddField(rt::Ref::of(type));
      list.AddField("PRD:Description");
      list.AddField("PRD:Abbreviation");
      list.AddField(rt::Ref::of(account));
      list.onRow = [this] {
        const bool accrual = PRD.SeparateAPLineItems == 1;
        type = accrual ? "Employer Accrual" : "Standard Deduction";
        account = (accrual ? PRD.MatchGLAccount.clip() : PRD.GLAccount.clip()).substr(0, 10);
      };
      logArea = kDeductionLogArea;
      deleteGuard = [] { return Guard(); };
      deleteText = [] { return "Deleted Deduction (" + std::to_string(PRD.DedNumber) + ") " + PRD.Description.clip(); };
      rowGone = [] { return RowGoneByKey(PRD.KEYDEDNUMBER); };
      // the definition's state rules go with it (a later definition of the number starts without them)
      afterDelete = [] {
        db::OpenTables rules{&PRDS.file(), &PRPX.file(), &PRLX.file()};
        DeleteDeductionRules(static_cast<std::uint16_t>(PRD.DedNumber));
      };
      OpenList();
      return rc;
    }
    // The employees that hold the deduction block its delete and are shown instead.
    static bool Guard() {
      tEmpQ.clear();
      const std::uint16_t number = PRD.DedNumber;
      db::clear(PRED);
      PRED.DedNumber = number;
      std::vector<std::uint16_t> ids;
      if (db::set(PRED.KEYDEDNUMBER, PRED.KEYDEDNUMBER))
        while (db::next(PRED) && PRED.DedNumber == number) ids.push_back(PRED.EmployeeID);
      for (std::uint16_t id : ids) {
        db::clear(PRE);
        PRE.EmployeeID = id;
        tEmpQ.push_back({id, db::get(PRE.KEYEMPLOYEEID) ? PRE.FullName.clip() : std::string("Employee Not Found")});
      }
      if (tEmpQ.empty()) return true;
      std::sort(tEmpQ.begin(), tEmpQ.end(), [](const EmpRow& a, const EmpRow& b) { return a.id < b.id; });
      ui::Beep(ui::Sound::Exclamation);
      DisplayEmpQ();
      return false;
    }
  };
  List wm(std::move(d), PRD.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}
