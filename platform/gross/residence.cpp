// The employee's state of residence and the states' rules for a resident of one state working in
// another (residence.h).
#include "platform/gross/residence.h"

#include <algorithm>
#include <cctype>

#include "platform/data/tables.h"
#include "platform/rt/strings.h"

namespace suite::pay {

std::string employeeResidence() { return rt::upper(rt::trim(PRE.TaxState.clip())); }

std::string employeeResidenceLocality() { return rt::upper(rt::trim(PRE.ResidenceLocality.clip())); }

bool residentWagesRuleOf(std::string_view code, ResidentWagesRule& rule) {
  const std::string c = rt::upper(rt::trim(code));
  if (c.empty()) rule = ResidentWagesRule::Own;
  else if (c == "C") rule = ResidentWagesRule::AllLessCredit;
  else if (c == "A") rule = ResidentWagesRule::All;
  else if (c == "O") rule = ResidentWagesRule::AllButWithheld;
  else {
    rule = ResidentWagesRule::Own;
    return false;
  }
  return true;
}

ResidentWagesRule stateResidentWagesRule() {
  ResidentWagesRule rule = ResidentWagesRule::Own;
  residentWagesRuleOf(PRS.ResidentWages.clip(), rule);
  return rule;
}

bool ResidentWages::covers(std::string_view workState, bool withholds) const {
  if (withholds && std::find(spared.begin(), spared.end(), rt::upper(rt::trim(workState))) != spared.end()) return false;
  switch (rule) {
    case ResidentWagesRule::AllLessCredit:
    case ResidentWagesRule::All: return true;
    case ResidentWagesRule::AllButWithheld: return !withholds;
    case ResidentWagesRule::Own: break;
  }
  return false;
}

ResidentWages stateResidentWages() {
  ResidentWages out;
  out.rule = stateResidentWagesRule();
  out.spared = reciprocalStatesOf(PRS.ResidentWagesSpared.clip());
  return out;
}

std::vector<std::string> reciprocalStatesOf(std::string_view list) {
  std::vector<std::string> out;
  std::string word;
  const auto flush = [&] {
    if (!word.empty()) out.push_back(rt::upper(word));
    word.clear();
  };
  for (char ch : list) {
    if (ch == ' ' || ch == ',' || ch == ';') flush();
    else word += ch;
  }
  flush();
  return out;
}

bool stateAgreementCovers(std::string_view residence) {
  const std::string home = rt::upper(rt::trim(residence));
  if (home.empty() || home == rt::upper(PRS.StateID.clip())) return false;
  const std::vector<std::string> states = reciprocalStatesOf(PRS.Reciprocal.clip());
  if (states.size() == 1 && states.front() == "*") return true;
  return std::find(states.begin(), states.end(), home) != states.end();
}

std::string residenceRulesProblem(std::string_view state, std::string_view reciprocal, std::string_view form,
                                  std::string_view residentWages, std::string_view spared) {
  const std::string id = rt::upper(rt::trim(state));
  ResidentWagesRule rule;
  if (!residentWagesRuleOf(residentWages, rule))
    return id + ": ResidentWages \"" + std::string(residentWages) + "\" is none of blank, C, A and O";
  const std::vector<std::string> states = reciprocalStatesOf(reciprocal);
  for (const std::string& s : states) {
    const bool code = s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
                      std::isalpha(static_cast<unsigned char>(s[1]));
    if (s == "*" && states.size() == 1) continue;
    if (!code || s == id) return id + ": Reciprocal names \"" + s + "\", not another state's two letters (or \"*\" alone)";
  }
  if (!states.empty() && rt::trim(form).empty()) return id + ": Reciprocal without the NonresidentForm its residents file";
  if (states.empty() && !rt::trim(form).empty()) return id + ": a NonresidentForm without Reciprocal states";
  for (const std::string& s : reciprocalStatesOf(spared)) {
    const bool code = s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
                      std::isalpha(static_cast<unsigned char>(s[1]));
    if (!code || s == id) return id + ": ResidentWagesSpared names \"" + s + "\", not another state's two letters";
  }
  return {};
}

}  // namespace suite::pay
