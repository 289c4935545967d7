// Where the employee lives, and what the states of his residence and of his work say of each other's
// wages: the one place the posting decides it. The employee's state of residence is his "Withholding
// State" (PRE:TaxState, the state of residence whose tax is withheld; the state reports and the federal
// quarter-end report count residents by it alone); his locality of residence is his "Residence Locality"
// beside it (PRE:ResidenceLocality). The rules are each state's own, published by it and
// carried with its figures (cvnpr/setup/states/<year>/<ST>.txt into PRSTATE):
//   Reciprocal       the residents of which states it does not withhold from under its reciprocal
//                    agreements, once the employee's certificate of nonresidence (NonresidentForm, his
//                    certificate's Nonresident entry of that state) is on file; the residence state
//                    withholds on those wages in its place
//   ResidentWages    what it withholds from its own residents' wages earned in another state
//   ResidentWagesSpared  the work states whose own withholding on those wages spares them its own,
//                    whatever that rule (Wisconsin's special arrangement for Minnesota)
// A state row keeps its rules when its ResidentWages names one; a row that names none (a company's row
// made before the program carried the rules, or keyed by hand) keeps none, and a check takes the rules
// the program carries for the state and the check's year in their place (`stateResidenceRules`); where
// the program carries none either, the check is not figured by a guess: it stops naming the state.
// The states unit (states.cpp) applies them to a check whose lines name several states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace suite::pay {

// The state of residence of the employee in PRE (upper case; blank when he keeps none).
std::string employeeResidence();
// The locality of residence of the employee in PRE (PRE:ResidenceLocality, upper case; blank when he keeps
// none): of the localities his lines carry, the one whose residence credit is his (local_credit.h); every
// other is a locality he works in, whatever credit it gives its own residents.
std::string employeeResidenceLocality();

// What a state withholds from its own residents' wages earned in another state (PRSTATE:ResidentWages).
enum class ResidentWagesRule {
  Own,             // "N": none of them, only the wages earned in it
  AllLessCredit,   // "C": its tax on all the wages, less what the other states withhold on them
  All,             // "A": its tax on all the wages, whatever another state withholds
  AllButWithheld,  // "O": its tax on all the wages but those another state withholds on
};
// The rule a code names; false for a blank (no rule) or a code that names none (`rule` is then Own).
bool residentWagesRuleOf(std::string_view code, ResidentWagesRule& rule);

// A state's rules for a resident of one state working in another, as a row keeps them or the program
// carries them (PRSTATE's Reciprocal, NonresidentForm, ResidentWages, ResidentWagesSpared).
struct ResidenceRules {
  std::string reciprocal, nonresidentForm, residentWages, spared;
  // Whether they say what the state withholds from its residents' wages earned elsewhere.
  bool known() const;
};
// The rules the state row in PRS keeps (blank where it keeps none).
ResidenceRules stateRowResidenceRules();

// Where the rules the program carries come from: the carried file of a state and year (the program's
// setup registers it, cvnpr/setup/published_year.cpp); false where it carries none for them.
using CarriedResidenceRulesSource = bool (*)(std::string_view state, int year, ResidenceRules& out);
void setCarriedResidenceRulesSource(CarriedResidenceRulesSource source);
// The rules the program carries for `state` and `year`; false where it carries none.
bool carriedResidenceRules(std::string_view state, int year, ResidenceRules& out);

// The rules of the state row in PRS for a check of `year`: its own where it keeps them, else those the
// program carries for the state and year (`carried` set); `known()` false where neither says them.
struct StateResidenceRules {
  ResidenceRules rules;
  bool carried = false;
};
StateResidenceRules stateResidenceRules(int year);
// What stops a check of `year` whose state row `state` keeps no rules and for which the program carries
// none: the state and what to do.
std::string residenceRulesMissing(std::string_view state, int year);
// The rules in words, for State Setup's update ("withholds on all its residents' wages earned in another
// state ..."); blank where they say nothing.
std::string residenceRulesText(const ResidenceRules& rules);

// What a state of residence withholds on its resident's lines in another state: its rule, and the work
// states whose withholding spares those lines whatever the rule.
struct ResidentWages {
  ResidentWagesRule rule = ResidentWagesRule::Own;
  std::vector<std::string> spared;
  // Whether it taxes the lines of `workState` too, `withholds` telling whether that state withholds
  // its own tax on them.
  bool covers(std::string_view workState, bool withholds) const;
};
// The residence state's rule of `rules` (known: the caller has asked).
ResidentWages residentWagesOf(const ResidenceRules& rules);

// The states a PRSTATE:Reciprocal list names ("IA KY MI WI"; "*" alone: every state), in upper case.
std::vector<std::string> reciprocalStatesOf(std::string_view list);
// Whether the reciprocal agreements of `rules`, the rules of `state`, cover a resident of `residence`
// (never its own residents).
bool agreementCovers(const ResidenceRules& rules, std::string_view state, std::string_view residence);
// The same of the state row in PRS for a check of `year` (its own rules, else the carried ones).
bool stateAgreementCovers(std::string_view residence, int year);

// A pay line withheld for the employee's state of residence whose unemployment or workers compensation
// is reported to another state: a nonresident's line that took his Withholding State where the state he
// works in was meant is withheld, and put on his W-2 and the state reports, in the wrong state. The
// posting and the proof listing warn of it by employee and line before anything is posted (they refuse
// nothing). A line naming a work state of its own (its State, its job's Tax State) is withheld where he
// works, whatever state his insurance is reported to (a crew away from its base), and is never named. The line's
// states as the posting takes them: its withholding state (PRTD:State, else the employee's tax state),
// its unemployment state (PRTD:UnempState, else PRE:UnempState, else the tax state) and, where it bears
// a workers compensation code (PRTD:WCID, else PRE:WComp), its workers compensation state
// (PRTD:WCState, else PRE:WCompState, else the tax state); all in upper case, blank where none.
struct LineWorkStates {
  std::string withholding, unemployment, workersComp;
  std::string jobState;   // the Tax State of the line's job (JCH:TaxState), blank where none
};
// The states of the line in PRTD of the employee in PRE; `jobState` the caller's.
LineWorkStates lineWorkStatesOf(std::string_view jobState);
// Blank where the line's withholding state is not his state of residence (PRE:TaxState), or is the state
// where its work was done (the state its workers compensation is reported to, else its unemployment's),
// or where the difference is explained: the line's job is in that state
// (its own Tax State: where the work is done); or, for each state the insurance is reported to, that
// state's reciprocal agreement (its row's, else the rules carried for `year`) covers his state of
// residence and his certificate of nonresidence of it is on file (PREMPSTW4:Nonresident), or that state
// withholds no income tax (PRS:Tax not 1) and the residence state's rule takes its residents' wages
// earned there. A province is never looked at. Otherwise the
// warning in words ("withheld for IL (the employee's Withholding State), though its unemployment and workers
// compensation are reported to MO ..."), for the caller to put after the employee and the line. Reads
// PRE, PRS and PREMPSTW4 (the PRS and PRSC buffers are given back as they were).
std::string lineWorkStateWarning(const LineWorkStates& line, int year);

// What a state's carried rules may not say: a rule letter that names none, a code of the agreements or
// of the sparing states that is not another state's two letters, an agreement without its certificate's
// name; blank when they are sound (a blank rule among them: the carried file says none).
std::string residenceRulesProblem(std::string_view state, std::string_view reciprocal, std::string_view form,
                                  std::string_view residentWages, std::string_view spared = {});

}  // namespace suite::pay
