// Every state's withholding is figured by a method, one entry point a state: the state's own, a unit
// of its own in this folder (named after the state, citing its publication and year beside the code)
// registered in methods.cpp by its two-letter code, or, for a state with no rule of its own, the
// common method (common.h). The states unit hands the method its input and takes its answer: the
// period's tax, or what it lacks to figure the employee.
//
// A method reads its figures from the state's setup, never from code: the state (PRS) and the
// employee's table (PRTT) are in their buffers, the table's lines of every type are given; a figure no
// field of the table holds is a line of the state's own type (kTaxLineStateOwnFirst and above, brackets.h),
// whose meaning the state's unit names in its header. A state's own method calls the common method's
// steps (common.h) for what it shares with it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

struct StateMethodInput {
  const std::vector<TaxBracket>* lines = nullptr;  // the employee's table's lines, every type, ascending minimum
  rt::Decimal annualBase;     // the state's base a year: the state wages less the federal tax and FICA the
                              // state subtracts (PRS options), before any deduction of the table
  rt::Decimal annualWages;    // the state wages a year (before any subtraction)
  rt::Decimal annualFederal;  // the check's federal income tax withheld, made annual (where the state
                              // taxes the wages of some of the lines, their part of it)
  rt::Decimal annualFica;     // the check's Social Security and Medicare withheld, the same
  long periods = 52;          // pay periods a year
  const StateCertificate* certificate = nullptr;  // the employee's certificate of the state (null: none)
  rt::Decimal exemptionCount;  // the certificate's counted entries, else the employee's state exemptions
};

// What a method answers: the period's tax as withheld (statePeriodTax, common.h, of the exact figure:
// the state's setup says whether to the cent or to the whole dollar), or what it lacks to figure this
// employee.
struct StateAnswer {
  rt::Decimal tax;
  // The annual exemptions it let off the wages, where it values them its own way (a county taxing the
  // state's wages less them, locals.h); none: the table's value of the exemption count (stateExemptions).
  std::optional<rt::Decimal> exemptions;
  // What it lacks (a certificate entry the state's method needs, a figure its table does not hold),
  // said in the clerk's words ("his New Jersey NJ-W4 gives no rate table"): set, nothing is figured,
  // and the posting stops naming the employee and the state, and writes nothing.
  std::string missing;

  StateAnswer(rt::Decimal periodTax = {}) : tax(std::move(periodTax)) {}
  static StateAnswer lacking(std::string what) {
    StateAnswer a;
    a.missing = std::move(what);
    return a;
  }
};

using StateMethodTax = StateAnswer (*)(const StateMethodInput&);
// An annual allowance of an employee's locality certificate (the deduction of his filing status, one
// exemption) made the pay period's as the state's locality tables print it, for `periods` pay periods
// a year.
using StateLocalAllowance = rt::Decimal (*)(const rt::Decimal& annual, long periods);

// A kind of line of the state's own (kTaxLineStateOwnFirst and above) that its method reads, by the
// name the clerk chooses it by in a table's "Edit Other Lines" (the unit's header lists its kinds
// beside the types and what their figures mean).
struct StateLineKind {
  std::uint8_t type;
  const char* name;
};

struct StateMethod {
  const char* state;        // "CA"; "" for the common method
  StateMethodTax tax;
  std::span<const StateLineKind> lineKinds = {};   // the kinds of its own lines it reads
  // How the state's localities make an allowance the period's where their tables print it a period at
  // a time (locals.cpp); none: the annual allowance comes off the wages made annual as it is.
  StateLocalAllowance localAllowance = nullptr;
};

// The method `state` is figured by: its own, else the common method. The one way into a state's
// withholding: `stateMethod(state).tax(input)`.
const StateMethod& stateMethod(std::string_view state);
// The registered method of `state`; null where the common method figures it.
const StateMethod* stateMethodOf(std::string_view state);

// Every registered method (for the tests and the documentation).
const std::vector<StateMethod>& stateMethods();

// The kinds of the state's own lines its method reads: none for a state without a method, or whose
// tables hold all its figures. The name of a kind, "" for a type the state's method does not read.
std::span<const StateLineKind> stateLineKinds(std::string_view state);
std::string stateLineKindName(std::string_view state, std::uint8_t type);

}  // namespace suite::pay
