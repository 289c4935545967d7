// The states' insurance programs as the company keeps them (PRSTPROG, platform/data/tables/programs.h):
// the programs the program carries for a state and year (its file's PROGRAM rows, published_year.h)
// written into the company, with a liability and an expense account each where the company keeps a
// chart of accounts; the state update's replacing of them; and the move of a state's one disability
// setting of before (PRSTATE's SDI fields) into its first program.
//
//   std::vector<std::string> added;
//   if (!cvnpr::AddCarriedPrograms("NY", 2026, added, error)) ...   // "NY DBL", "NY PFL"
#pragma once

#include <string>
#include <vector>

namespace cvnpr {

struct CarriedStateFile;

// Adds the programs carried for `state` in `year` that the company lacks (by code and first day), each
// under its state with its year (CarriedYear), in the file's order (Sequence after the state's others).
// A code the company keeps an earlier edition of takes that edition's accounts, private plan and its
// number; a new code, where the company keeps a chart of accounts (GLMASTER rows), a liability account
// "2156nn" and an expense account "6106nn" of its own ("NY DBL Payable", "NY DBL Expense"), nn the next
// free number. `added` names the codes added. Writes in the caller's transaction, if any.
bool AddCarriedPrograms(const std::string& state, int year, std::vector<std::string>& added, std::string& error);

// Whether the company lacks a program `file` carries (by code and first day): the state update offers
// the year then.
bool CarriedProgramsMissing(const std::string& state, const CarriedStateFile& file);

// The state update's part: each carried program of `file` replaces the company's edition of its code and
// day (the carried figures; the fields the file does not name go back to nothing; the company's
// accounts, private plan and number and the edition's sequence stay), or is added (AddCarriedPrograms).
// Counts what it did. In the caller's transaction.
bool ReplaceCarriedPrograms(const std::string& state, const CarriedStateFile& file, int& replaced, int& added,
                            std::string& error);

// The stub name (at most six characters) the program's carried figures give the program `code` of
// `state`, from the latest year carried for the state; "" when none is carried or it gives none.
std::string CarriedProgramStubName(const std::string& state, const std::string& code);

// The one disability setting a state kept before programs (PRSTATE's SDIType, SDIWageLimit, SDIRate,
// SDIEmplrRate) moved into the state's first program, for every state of the company with a rate or
// an amount in it and no program yet: its rates (or, with "Amount", its amounts a pay period) and its
// wage limit as they were, named as the state's carried disability program where the program carries
// one ("NY DBL"), else "<state> SDI"; in force from the start, the state's disability account taking
// it. The state's fields are cleared in the same transaction, so the move is made once; a company that
// cannot be written keeps them (and posting then withholds no disability: `error` says why). True when
// there was nothing to move or all was moved. Run when a company is opened.
bool MoveDisabilityToPrograms(std::string& error);

}  // namespace cvnpr
