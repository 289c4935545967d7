// The employee's own entries whose values his checks' withholding takes: the additional federal tax,
// the exemptions, the Form W-4's amounts, the pay periods, a Canadian employee's claims (the employee
// form's Rates tab), the additional tax of each of his states and localities (his state and locality
// rows). One rule says what none of them may hold: an amount below 0, a percent of gross above 100, a
// count with a fraction. The forms refuse such a value at OK naming the entry; the posting stops an
// entry whose employee keeps one (an older company's), naming the employee and the entry, rather than
// pay it. The state certificate's entries have their own form's rules (certificates.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/decimal.h"

namespace suite::pay {

enum class WithholdingEntryKind : std::uint8_t {
  Amount,           // 0 or more
  AmountOrPercent,  // 0 or more; a percent of gross (its type field 1) 100 at most
  Count,            // a whole number, 0 or more
};

struct WithholdingEntry {
  const char* field;    // "PRES:AdditionalState": its table's buffer holds it
  const char* caption;  // as the form names it: "Additional State Taxes"
  const char* where;    // where the clerk corrects it: "the employee's State tab"
  WithholdingEntryKind kind;
  const char* percentType;  // AmountOrPercent: the field whose 1 makes the entry a percent of gross
  char country;             // whose checks take it: 'B' both, 'U' a United States employee's, 'C' a
                            // Canadian one's (a province his tax state)
  // How a Canadian company's form names it and where it is corrected there, where that differs (null:
  // as above): the province form's "Additional Taxes" on the employee's Province tab.
  const char* canadaCaption = nullptr;
  const char* canadaWhere = nullptr;
};

// The entry's caption and place as the company's forms show them (`canada`: a Canadian company's).
const char* withholdingEntryCaption(const WithholdingEntry& e, bool canada);
const char* withholdingEntryWhere(const WithholdingEntry& e, bool canada);

// Every such entry, by the table whose buffer holds it: PRE, PREMPW4 (PRW4), PRES, PREL.
const std::vector<WithholdingEntry>& withholdingEntries();

// A value no check can be figured by: the entry, the message's caption and its text naming the entry
// by its caption. No entry: none.
struct WithholdingEntryProblem {
  const WithholdingEntry* entry = nullptr;
  std::string caption;
  std::string text;
  bool canada = false;   // named as a Canadian company's forms name the entry
  explicit operator bool() const { return entry != nullptr; }
};

// One entry's value as given (a form's own variable), a percent of gross where `percent`; the entry
// named as a Canadian company's forms name it where `canada`.
WithholdingEntryProblem withholdingValueProblem(const WithholdingEntry& e, const rt::Decimal& value, bool percent,
                                                bool canada = false);

// The first entry held in the buffer of the table whose prefix is given ("PRES") with such a value,
// of those a Canadian (`canada`) or a United States employee's checks take, named as that company's
// forms name it.
WithholdingEntryProblem withholdingEntriesProblem(std::string_view prefix, bool canada);

// The posting's words for it: "Employee 5 (Ann Lee): the Additional State Taxes of state CA cannot be
// less than 0 (-500.00): correct it on the employee's State tab". `of`: " of state CA", or blank.
std::string withholdingEntryRefusal(const std::string& who, const WithholdingEntryProblem& p, const std::string& of);

}  // namespace suite::pay
