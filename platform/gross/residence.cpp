// The employee's state of residence and the states' rules for a resident of one state working in
// another (residence.h).
#include "platform/gross/residence.h"

#include <algorithm>
#include <cctype>

#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/gross/certificates.h"
#include "platform/gross/setup_once.h"
#include "platform/rt/strings.h"

namespace suite::pay {

std::string employeeResidence() { return rt::upper(rt::trim(PRE.TaxState.clip())); }

std::string employeeResidenceLocality() { return rt::upper(rt::trim(PRE.ResidenceLocality.clip())); }

bool residentWagesRuleOf(std::string_view code, ResidentWagesRule& rule) {
  const std::string c = rt::upper(rt::trim(code));
  rule = ResidentWagesRule::Own;
  if (c == "N") rule = ResidentWagesRule::Own;
  else if (c == "C") rule = ResidentWagesRule::AllLessCredit;
  else if (c == "A") rule = ResidentWagesRule::All;
  else if (c == "O") rule = ResidentWagesRule::AllButWithheld;
  else return false;
  return true;
}

bool ResidenceRules::known() const {
  ResidentWagesRule rule;
  return residentWagesRuleOf(residentWages, rule);
}

ResidenceRules stateRowResidenceRules() {
  ResidenceRules r;
  r.reciprocal = rt::trim(PRS.Reciprocal.clip());
  r.nonresidentForm = rt::trim(PRS.NonresidentForm.clip());
  r.residentWages = rt::upper(rt::trim(PRS.ResidentWages.clip()));
  r.spared = rt::trim(PRS.ResidentWagesSpared.clip());
  return r;
}

namespace {
// Constant-initialized: the program's setup registers its source while statics are made.
CarriedResidenceRulesSource residenceCarriedSource = nullptr;
}  // namespace

void setCarriedResidenceRulesSource(CarriedResidenceRulesSource source) { residenceCarriedSource = source; }

bool carriedResidenceRules(std::string_view state, int year, ResidenceRules& out) {
  out = ResidenceRules();
  return residenceCarriedSource && residenceCarriedSource(rt::upper(rt::trim(state)), year, out) && out.known();
}

StateResidenceRules stateResidenceRules(int year) {
  StateResidenceRules out;
  out.rules = stateRowResidenceRules();
  if (out.rules.known()) return out;
  ResidenceRules carried;
  if (carriedResidenceRules(PRS.StateID.clip(), year, carried)) {
    out.rules = carried;
    out.carried = true;
  }
  return out;
}

std::string residenceRulesMissing(std::string_view state, int year) {
  const std::string id = rt::upper(rt::trim(state));
  const std::string y = std::to_string(year);
  return "state " + id + " keeps no rule for a resident of one state working in another (what it withholds from its "
         "residents' wages earned elsewhere, its reciprocal agreements), and the program carries none of " + id +
         " for " + y + ": take State Setup's Automatic Update of " + id + " once the program carries " + y +
         "'s figures of it";
}

std::string residenceRulesText(const ResidenceRules& rules) {
  std::string out;
  ResidentWagesRule rule;
  if (residentWagesRuleOf(rules.residentWages, rule)) {
    switch (rule) {
      case ResidentWagesRule::Own: out = "withholds nothing from its residents' wages earned in another state"; break;
      case ResidentWagesRule::AllLessCredit:
        out = "withholds on its residents' wages earned in another state, less what that state withholds on them";
        break;
      case ResidentWagesRule::All:
        out = "withholds on its residents' wages earned in another state, whatever that state withholds";
        break;
      case ResidentWagesRule::AllButWithheld:
        out = "withholds on its residents' wages earned in another state that withholds none on them";
        break;
    }
    const std::vector<std::string> spared = reciprocalStatesOf(rules.spared);
    if (!spared.empty()) {
      out += " (none where ";
      for (std::size_t i = 0; i < spared.size(); ++i) out += (i ? " " : "") + spared[i];
      out += " withholds)";
    }
  }
  const std::vector<std::string> states = reciprocalStatesOf(rules.reciprocal);
  if (!states.empty()) {
    std::string who;
    if (states.size() == 1 && states.front() == "*") who = "every other state";
    else
      for (std::size_t i = 0; i < states.size(); ++i) who += (i ? " " : "") + states[i];
    out += (out.empty() ? "" : "; ") + std::string("withholds nothing from residents of ") + who + " who file its " +
           (rules.nonresidentForm.empty() ? std::string("certificate of nonresidence") : rules.nonresidentForm);
  }
  return out;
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

ResidentWages residentWagesOf(const ResidenceRules& rules) {
  ResidentWages out;
  residentWagesRuleOf(rules.residentWages, out.rule);
  out.spared = reciprocalStatesOf(rules.spared);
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

bool agreementCovers(const ResidenceRules& rules, std::string_view state, std::string_view residence) {
  const std::string home = rt::upper(rt::trim(residence));
  if (home.empty() || home == rt::upper(rt::trim(state))) return false;
  const std::vector<std::string> states = reciprocalStatesOf(rules.reciprocal);
  if (states.size() == 1 && states.front() == "*") return true;
  return std::find(states.begin(), states.end(), home) != states.end();
}

bool stateAgreementCovers(std::string_view residence, int year) {
  return agreementCovers(stateResidenceRules(year).rules, PRS.StateID.clip(), residence);
}

LineWorkStates lineWorkStatesOf(std::string_view jobState) {
  const auto first = [](std::string a, std::string b, std::string c) {
    a = rt::trim(a);
    if (a.empty()) a = rt::trim(b);
    if (a.empty()) a = rt::trim(c);
    return rt::upper(a);
  };
  const std::string taxState = PRE.TaxState.clip();
  LineWorkStates out;
  out.withholding = first(PRTD.State.clip(), taxState, {});
  out.unemployment = first(PRTD.UnempState.clip(), PRE.UnempState.clip(), taxState);
  if (!rt::trim(PRTD.WCID.clip()).empty() || !rt::trim(PRE.WComp.clip()).empty())
    out.workersComp = first(PRTD.WCState.clip(), PRE.WCompState.clip(), taxState);
  out.jobState = rt::upper(rt::trim(jobState));
  return out;
}

namespace {

// Whether a line withheld for the employee's state of residence `home` is his to withhold though the
// line's insurance is reported to `work`: the work state's reciprocal agreement covers `home` with his
// certificate of nonresidence on file, or the work state withholds no income tax and the residence
// state's rule takes his wages earned there. PRS is left as it was read last.
bool residenceExplainsWorkState(const std::string& home, const std::string& work, int year) {
  PRS.StateID = work;
  if (!getStateRow() || PRS.Tax != 1) {
    // the work state withholds nothing: the residence state's rule says whether it takes those wages
    PRS.StateID = home;
    if (!getStateRow()) return false;
    const StateResidenceRules rules = stateResidenceRules(year);
    return !rules.rules.known() || residentWagesOf(rules.rules).covers(work, false);
  }
  if (!stateAgreementCovers(home, year)) return false;
  const db::OpenTables opened({&PRSC.file()});
  db::clear(PRSC.file());
  PRSC.EmployeeID = PRE.EmployeeID;
  PRSC.StateID = work;
  return db::get(PRSC.KEYEMPLOYEESTATE) && certificateOfRecord().nonresident;
}

}  // namespace

std::string lineWorkStateWarning(const LineWorkStates& line, int year) {
  // A line naming a work state of its own (its State, or its job's) is withheld where he works, whatever
  // state his insurance is reported to (a crew away from its base): only his state of residence is in
  // question.
  const std::string& s = line.withholding;
  const std::string home = employeeResidence();
  if (s.empty() || s != home || data::IsProvinceCode(s.c_str())) return {};
  // Where the work was done: the state its workers compensation is reported to, else its unemployment's.
  // A line whose work was done in the state it is withheld for is not in question (its unemployment may
  // be reported to the employer's base elsewhere).
  const std::string& where = !line.workersComp.empty() ? line.workersComp : line.unemployment;
  if (where.empty() || where == s || data::IsProvinceCode(where.c_str())) return {};
  // what is reported elsewhere than the withholding state
  const auto elsewhere = [&](const std::string& w) {
    return w == s || data::IsProvinceCode(w.c_str()) ? std::string() : w;
  };
  const std::string u = elsewhere(line.unemployment);
  const std::string c = elsewhere(line.workersComp);
  std::vector<std::string> work;   // the states it is reported to, other than the withholding state
  for (const std::string* w : {&u, &c})
    if (!w->empty() && std::find(work.begin(), work.end(), *w) == work.end()) work.push_back(*w);
  if (work.empty() || line.jobState == s) return {};
  const PRSTATE_Record keptState = PRS.record();
  const PREMPSTW4_Record keptCertificate = PRSC.record();
  const bool explained = std::all_of(work.begin(), work.end(),
                                     [&](const std::string& w) { return residenceExplainsWorkState(home, w, year); });
  PRS.record() = keptState;
  PRSC.record() = keptCertificate;
  if (explained) return {};
  std::string reported;
  if (c.empty()) reported = "its unemployment is reported to " + u;
  else if (u.empty()) reported = "its workers compensation is reported to " + c;
  else if (u == c) reported = "its unemployment and workers compensation are reported to " + u;
  else reported = "its unemployment is reported to " + u + " and its workers compensation to " + c;
  const std::string there = c.empty() ? u : c;   // where the work is done: its workers compensation's state
  return "withheld for " + s + " (the employee's Withholding State), though " + reported +
         ", and no reciprocal agreement, certificate of nonresidence or rule of the employee's state of residence explains it. "
         "If the work was done in " + there + ", the line's State (or its job's Tax State) is " + there;
}

std::string residenceRulesProblem(std::string_view state, std::string_view reciprocal, std::string_view form,
                                  std::string_view residentWages, std::string_view spared) {
  const std::string id = rt::upper(rt::trim(state));
  ResidentWagesRule rule;
  if (!rt::trim(residentWages).empty() && !residentWagesRuleOf(residentWages, rule))
    return id + ": ResidentWages \"" + std::string(residentWages) + "\" is none of N, C, A and O";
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
