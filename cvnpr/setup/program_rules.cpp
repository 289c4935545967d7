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
  }
  Show(wm);
}

void ProgramRules::Show(fw::WindowManager& wm) {
  wm.W()[list_].rows = ui::rowsOf(rules_, {[](const Rule& r) { return r.state; }, [](const Rule& r) { return r.code; },
                                           [](const Rule& r) { return std::string(r.exempt ? "Exempt" : "Wages"); }});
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
    ui::Message(text, "Insurance Programs by State", ui::Icon::Exclamation);
    wm.Select(w.feq(entry));
    return true;
  };
  if (state.empty() || code.empty())
    return refuse("Type the state and the code of its insurance program whose rule this is (NY PFL ...).",
                  state.empty() ? "?ProgramRuleState" : "?ProgramRuleCode");
  if (!KeptProgramCode(state, code))
    return refuse("State " + state + " keeps no insurance program " + code +
                      ": a state's programs are on the \"Unemployment & Disability\" tab of State Setup.",
                  "?ProgramRuleCode");
  auto at = std::find_if(rules_.begin(), rules_.end(), [&](const Rule& r) { return r.state == state && r.code == code; });
  if (at == rules_.end()) {
    const Rule rule{state, code, true};
    at = rules_.insert(std::upper_bound(rules_.begin(), rules_.end(), rule,
                                        [](const Rule& a, const Rule& b) { return std::tie(a.state, a.code) < std::tie(b.state, b.code); }),
                       rule);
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
    if (!AddProgramRule("P", number, r.state, r.code, r.exempt)) return false;
  number_ = number;
  return true;
}

}  // namespace cvnpr
