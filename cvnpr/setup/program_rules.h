// A pay type's own rules for the states' insurance programs (PRPROGEX of kind "P"), where a program treats
// its pay otherwise than its "State Disability" box, and for localities (PRLOCEX of kind "P"), where a
// locality's tax treats it otherwise than the locality's tax base says, edited on the pay type's form: a
// list (state, program or "Local" and the locality, "Exempt" or "Wages"/"Taxed"), the entries of a rule
// and its Set and Remove buttons, the rules kept at OK under the type's number. The deduction form keeps
// such rules beside its states' (deductions.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw {
class WindowManager;
}

namespace cvnpr {

// The code of the program `code` of `state` as the state keeps it (the letters as stored): false when
// the state keeps no program of that code.
bool KeptProgramCode(const std::string& state, std::string& code);

// Adds the rule of a deduction (`kind` "D") or pay type ("P") `number` for the program `code` of `state`.
bool AddProgramRule(const char* kind, std::uint32_t number, const std::string& state, const std::string& code, bool exempt);

// The code of the locality `code` of `state` as State Setup keeps it: false when the state keeps no
// locality of that code.
bool KeptLocalityCode(const std::string& state, std::string& code);
// A deduction's (`kind` "D") or pay type's ("P") rules for localities (PRLOCEX): each locality with its
// state (blank where State Setup no longer keeps the locality) and whether it is exempt.
struct LocalityRule {
  std::string state, locality;
  bool exempt = true;
};
std::vector<LocalityRule> LocalityRulesOf(const char* kind, std::uint32_t number);
// Adds one such rule; removes all of `number`'s.
bool AddLocalityRule(const char* kind, std::uint32_t number, const std::string& locality, bool exempt);
bool DeleteLocalityRules(const char* kind, std::uint32_t number);
// "Local PHLR": a locality's rule as the rule lists show it beside the programs' codes.
std::string LocalityRuleCaption(const std::string& locality);

class ProgramRules {
 public:
  // Binds the controls (`?ProgramRules` list, `?ProgramRuleState`, `?ProgramRuleCode`,
  // `?ProgramRuleExempt`) and reads the rules stored under `number` (0: none yet).
  void Init(fw::WindowManager& wm, std::uint32_t number);
  // Whether `feq` is the Set or the Remove button, after acting on it.
  bool Take(fw::WindowManager& wm, int feq);
  // The rules under `number`, in place of those stored before (under the old number too).
  bool Save(std::uint32_t number);
  // The stored rules of a type removed (its deletion).
  static bool Delete(std::uint32_t number);

 private:
  struct Rule {
    std::string state, code;
    bool exempt = true;
    bool locality = false;  // `code` is a locality of the state, not one of its programs
  };
  void Show(fw::WindowManager& wm);
  std::vector<Rule> rules_;
  std::uint32_t number_ = 0;
  std::string state_, code_;
  long exempt_ = 1;
  int list_ = 0, set_ = 0, remove_ = 0;
};

}  // namespace cvnpr
