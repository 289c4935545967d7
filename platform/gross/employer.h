// The posting control's employer side of one paycheck (a stand-in of the suite's own): workers
// compensation and liability per pay line (rates of the line's codes and states, wage limits of the
// year and the pay period), state unemployment (the employer's and the employee's figured once a check
// in each state, spread over its lines), federal unemployment, the employer's Social Security
// and Medicare (figured once on the check's wages, spread over the lines), and each line's share of
// the check's wages and taxes. Computed only from the
// company's setup; a row, rate or limit the check needs and the setup lacks is named in `missing`.
#pragma once

#include <string>
#include <vector>

#include "platform/rt/decimal.h"
#include "platform/gross/context.h"
#include "platform/gross/entry.h"

namespace suite::pay {

// The check's wages subject to each figure before its limits (gross and taxable fringes, less the
// pre-tax deductions exempt from it).
struct EmployerSubject {
  rt::Decimal futa, suta, wc, lb;
};

// Reads PRE (the employee), SYS (the company record, positioned by the caller), PRFEDYEAR (the
// federal figures of `year`), PRS, PRSTWC, PRSTLIAB, and the employee's transactions and detail lines
// of `year` for the limits, and the employee's own workers compensation and liability wage limits
// (PRES). `base` is each line's wage (0 for lines that are not pay); `terms` what each line's pay type
// exempts it from; `stateWeights` (when not empty) each line's state wages (EntryContext::stateLineWeights).
// False with r.missing set when the setup lacks something.
bool employerFigures(const EntryInput& in, const std::vector<rt::Decimal>& base, const EmployerSubject& subject,
                     long year, PayResult& r, const std::vector<LineTerms>& terms = {},
                     const std::vector<rt::Decimal>& stateWeights = {});

// A state's rule for its unemployment wage base (the employer's, and the worker's where it takes one):
// "Y" the base counts the unemployment wages the employer paid the employee earlier in the year in
// other states (the taxable wages reported there, those paid before the program kept his checks
// included: PREMPS:PriorUnempWages), "N" the state's own only. The state row's own rule
// (PRS:UnempOtherStates, the row in the buffer), else the program's carried rule of the state and
// `year` (never a blank read as either); "" when neither says: posting then stops naming the state,
// where the employee has wages elsewhere that year. The carried rules are the module's data
// (cvnpr/setup/states), handed here once by the module (`setCarriedUnemploymentRule`).
using CarriedUnempRule = std::string (*)(const std::string& state, int year);
void setCarriedUnemploymentRule(CarriedUnempRule rule);
std::string unemploymentBaseRule(const std::string& state, long year);

// The union fringes of the lines paid under a wage table (the line's, else the employee's default):
// each fringe line of the table by its basis ("W" hours worked at the regular, overtime and premium
// rates, "H" hours paid, "F" a flat amount per check, "P" a percent of the earnings), within its
// weekly hour and dollar limits. Fills r.fringes, the lines' fringe totals and the check's. False
// with r.missing set when a table, a fringe or an employee fringe's deduction is missing.
bool fringeFigures(const EntryInput& in, PayResult& r);

// The employer's side of the check, line by line: each line's wages, and the check's wages subject
// to federal and state unemployment, workers compensation and liability less the deductions exempt
// from each (c.deds), into employerFigures; a hand check keeps the employee's shares its lines carry.
// Positions SYS on the company record and PRE on the employee. False with r.missing set.
bool employerSide(EntryContext& c);

// Each line's wage, the weight by which the check's wages are shared over its lines: its earnings and
// taxable fringes; 0 for a line that is not pay (a non-taxable other pay, a one-time deduction, the
// Social Security withholding adjustment).
std::vector<rt::Decimal> employerLineBase(const EntryContext& c);

// `total` split over the lines in proportion to `weights`, each share rounded to `places`, the
// rounding remainder on the last line with a weight: the shares always add up to `total`.
std::vector<rt::Decimal> splitByWeights(const rt::Decimal& total, const std::vector<rt::Decimal>& weights, int places = 2);

}  // namespace suite::pay
