// A pay type's own rules for the states' insurance programs (program_rules.h).
#include "cvnpr/setup/program_rules.h"

#include <algorithm>
#include <tuple>

#include "platform/data/tables.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"

namespace cvnpr {

bool KeptProgramCode(const std::string& state, std::string& code) {
  const PRSTPROG_Record keep = PRSP.record();
  bool kept = false;
  db::clear(PRSP.file());
  PRSP.StateID = state;
  if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
    while (!kept && db::next(PRSP.file()) && PRSP.StateID.clip() == state)
      if (rt::equalNoCase(PRSP.Code.clip(), code)) {
        code = PRSP.Code.clip();
        kept = true;
      }
  PRSP.record() = keep;
  return kept;
}

bool KeptLocalityCode(const std::string& state, std::string& code) {
  const PRLOCAL_Record keep = PRLO.record();
  db::clear(PRLO.file());
  PRLO.LocalID = rt::upper(rt::trim(code));
  const bool kept = !rt::trim(code).empty() && db::get(PRLO.KEYLOCALID) && rt::equalNoCase(PRLO.StateID.clip(), state);
  if (kept) code = PRLO.LocalID.clip();
  PRLO.record() = keep;
  return kept;
}

std::vector<LocalityRule> LocalityRulesOf(const char* kind, std::uint32_t number) {
  std::vector<LocalityRule> rules;
  if (number == 0) return rules;
  const PRLOCAL_Record keep = PRLO.record();
  db::clear(PRLX.file());
  PRLX.Kind = kind;
  PRLX.Number = number;
  if (db::set(PRLX.KEYRULE, 2))
    while (db::next(PRLX.file()) && PRLX.Kind.clip() == kind && std::uint32_t(PRLX.Number) == number) {
      db::clear(PRLO.file());
      PRLO.LocalID = PRLX.LocalID.clip();
      rules.push_back({db::get(PRLO.KEYLOCALID) ? PRLO.StateID.clip() : std::string(), PRLX.LocalID.clip(), PRLX.Exempt != 0});
    }
  PRLO.record() = keep;
  return rules;
}

bool AddLocalityRule(const char* kind, std::uint32_t number, const std::string& locality, bool exempt) {
  db::clear(PRLX.file());
  PRLX.Kind = kind;
  PRLX.Number = number;
  PRLX.LocalID = locality;
  PRLX.Exempt = exempt ? 1 : 0;
  return db::add(PRLX.file());
}

bool DeleteLocalityRules(const char* kind, std::uint32_t number) {
  db::clear(PRLX.file());
  PRLX.Kind = kind;
  PRLX.Number = number;
  while (db::set(PRLX.KEYRULE, 2) && db::next(PRLX.file()) && PRLX.Kind.clip() == kind && std::uint32_t(PRLX.Number) == number)
    if (!db::del(PRLX.file())) return false;
  return true;
}

std::string LocalityRuleCaption(const std::string& locality) { return "Local " + locality; }

void ProgramRules::Init(fw::WindowManager& wm, std::uint32_t number) {
  ui::Window& w = wm.W();
  list_ = w.feq("?ProgramRules");
  set_ = w.feq("?SetProgramRule");
  remove_ = w.feq("?RemoveProgramRule");
  w.bindUse("?ProgramRuleState", ui::bind(state_));
  w.bindUse("?ProgramRuleCode", ui::bind(code_));
  w.bindUse("?ProgramRuleExempt", ui::bind(exempt_));
  rules_.clear();
  number_ = number;
  if (number != 0) {
    db::clear(PRPX.file());
    PRPX.Kind = "P";
    PRPX.Number = number;
    if (db::set(PRPX.KEYRULE, 2))
      while (db::next(PRPX.file()) && PRPX.Kind.clip() == "P" && std::uint32_t(PRPX.Number) == number)
        rules_.push_back({PRPX.StateID.clip(), PRPX.Code.clip(), PRPX.Exempt != 0});
    for (const LocalityRule& r : LocalityRulesOf("P", number)) rules_.push_back({r.state, r.locality, r.exempt, true});
    std::stable_sort(rules_.begin(), rules_.end(), [](const Rule& a, const Rule& b) {
      return std::tie(a.state, a.locality, a.code) < std::tie(b.state, b.locality, b.code);
    });
  }
  Show(wm);
}

void ProgramRules::Show(fw::WindowManager& wm) {
  wm.W()[list_].rows = ui::rowsOf(
      rules_, {[](const Rule& r) { return r.state; },
               [](const Rule& r) { return r.locality ? LocalityRuleCaption(r.code) : r.code; },
               [](const Rule& r) { return std::string(r.exempt ? "Exempt" : r.locality ? "Taxed" : "Wages"); }});
}

bool ProgramRules::Take(fw::WindowManager& wm, int feq) {
  ui::Window& w = wm.W();
  if (feq == remove_ && remove_) {
    const long row = w.choice(list_);
    if (row >= 1 && row <= static_cast<long>(rules_.size())) rules_.erase(rules_.begin() + (row - 1));
    Show(wm);
    return true;
  }
  if (feq != set_ || !set_) return false;
  for (const char* c : {"?ProgramRuleState", "?ProgramRuleCode", "?ProgramRuleExempt"}) w.update(w.feq(c));
  const std::string state = rt::upper(rt::trim(state_));
  std::string code = rt::trim(code_);
  const auto refuse = [&](const std::string& text, const char* entry) {
    ui::Message(text, "Programs and Localities by State", ui::Icon::Exclamation);
    wm.Select(w.feq(entry));
    return true;
  };
  if (state.empty() || code.empty())
    return refuse("Type the state and the code of its insurance program (NY PFL ...) or of its locality (PHLR ...) "
                  "whose rule this is.",
                  state.empty() ? "?ProgramRuleState" : "?ProgramRuleCode");
  // one of the state's programs, else one of its localities
  const bool locality = !KeptProgramCode(state, code) && KeptLocalityCode(state, code);
  if (!locality && !KeptProgramCode(state, code))
    return refuse("State " + state + " keeps no insurance program or locality " + code +
                      ": a state's programs are on the \"Unemployment & Disability\" tab of State Setup, its "
                      "localities on its \"Local Taxes\" tab.",
                  "?ProgramRuleCode");
  const auto order = [](const Rule& a, const Rule& b) {
    return std::tie(a.state, a.locality, a.code) < std::tie(b.state, b.locality, b.code);
  };
  auto at = std::find_if(rules_.begin(), rules_.end(),
                         [&](const Rule& r) { return r.state == state && r.code == code && r.locality == locality; });
  if (at == rules_.end()) {
    const Rule rule{state, code, true, locality};
    at = rules_.insert(std::upper_bound(rules_.begin(), rules_.end(), rule, order), rule);
  }
  at->exempt = exempt_ == 1;
  state_.clear();
  code_.clear();
  Show(wm);
  w.setSelection(list_, static_cast<long>(at - rules_.begin()) + 1);
  w.display(0);
  return true;
}

bool ProgramRules::Delete(std::uint32_t number) {
  if (!DeleteLocalityRules("P", number)) return false;
  db::clear(PRPX.file());
  PRPX.Kind = "P";
  PRPX.Number = number;
  while (db::set(PRPX.KEYRULE, 2) && db::next(PRPX.file()) && PRPX.Kind.clip() == "P" && std::uint32_t(PRPX.Number) == number)
    if (!db::del(PRPX.file())) return false;
  return true;
}

bool AddProgramRule(const char* kind, std::uint32_t number, const std::string& state, const std::string& code, bool exempt) {
  db::clear(PRPX.file());
  PRPX.Kind = kind;
  PRPX.Number = number;
  PRPX.StateID = state;
  PRPX.Code = code;
  PRPX.Exempt = exempt ? 1 : 0;
  return db::add(PRPX.file());
}

bool ProgramRules::Save(std::uint32_t number) {
  for (const std::uint32_t n : {number_, number})
    if (n != 0 && !Delete(n)) return false;
  for (const Rule& r : rules_)
    if (r.locality ? !AddLocalityRule("P", number, r.code, r.exempt) : !AddProgramRule("P", number, r.state, r.code, r.exempt))
      return false;
  number_ = number;
  return true;
}

}  // namespace cvnpr
