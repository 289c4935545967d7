// The states' insurance programs withheld from a paycheck and accrued by the employer: disability,
// family leave, paid family and medical leave and long-term care, each a row of its state's setup
// (PRSTPROG: its employee's and employer's rates or amounts a pay period, wage bases, weekly and yearly
// caps, the employer sizes it applies from). One unit figures them all: each state of the check's lines
// pays its programs on the wages of its lines. No figure of any state is written here.
#pragma once

#include <string>
#include <vector>

#include "platform/data/tables/programs.h"
#include "platform/gross/context.h"

namespace suite::pay {

// The editions of `state`'s programs in force on `day` (each code's latest edition not after it; a code
// whose first edition is later is not in force yet), in their sequence; read once a posting
// (SetupReadOnce) and copied into PRSP for each.
std::vector<PRSTPROG_Record> programsInForce(const std::string& state, long day);

// The edition of `state`'s program `code` (letter case aside) for `day`: its latest not after the day,
// else its first; false when the company keeps no program of that code. Read as programsInForce reads
// them (once a posting, the figures and the ledger's accounts of a check from the same rows).
bool programEditionOn(const std::string& state, const std::string& code, long day, PRSTPROG_Record& out);

// What a program's row holds that no check can be figured by: a rate outside 0 to 100 percent, an
// amount, a base or a cap below 0. `field` gets the field's name ("EmployeeRate"); blank: nothing.
std::string programProblem(const PRSTPROG_Record& p, std::string* field = nullptr);

// Whether the deduction (DedNumber `number`, its definition's "Disability Insurance" box `definition`)
// or the pay type (`payType` true, PROTHER record `number`, its "State Disability" box) is exempt from
// the program `code` of `state`: its own rule for the program (PRPROGEX), else the box.
bool exemptFromProgram(bool payType, std::uint32_t number, bool definition, const std::string& state,
                       const std::string& code);

// After the state taxes: each state the check's pay lines' work is in (a line's unemployment state,
// else the employee's, else his tax state: where unemployment goes) and the state his employment is
// localised in (his unemployment state, else his tax state); each program of the state in force on the
// check's date that is not the company's private plan, applies to the company's size and is not one
// the employee holds the state's exemption from (PREMPPROG, from its day on): its wages are the check's
// wages less the deductions and pay exempt from it, the part of them the lines it covers bear (the
// lines of its state's work; all lines, where it covers localised employment, Coverage "L", and his
// employment is localised in its state; none where it is localised elsewhere); the employee's share
// within the year's wage base (the employee's unvoided checks of the year counted) at its rate (or its
// amount a pay period), within its weekly cap (times 52 over the pay periods, less what his other checks
// of the pay period, EntryInput::periodEnd, paid) and what its yearly cap leaves; the employer's within
// its own base, nothing below the size its share starts from, its small employer rate up to the size
// that rate holds to. Into r.programs; r.sdi and r.sdiAccrued are their sums, r.sdiWages the wages of
// each state's first program. A hand check (`handCheck`) keeps the disability written on it: shared
// over its programs by what each would withhold (by their wages where none would; a check without
// programs keeps it whole), the employer's shares figured. False with r.missing set when a program's
// row holds what no check can be figured by (a size rule without the company's size given holds
// nothing back; a state still keeping its one disability setting is figured by it). Each line gets its
// program wages (its state's first program) and its share of its state's programs withheld
// (PayLineOut::sdiGross, sdiWithheld) by the lines' wages; a hand check's disability without programs
// its lines share by their wages.
bool statePrograms(EntryContext& c, bool handCheck);

}  // namespace suite::pay
