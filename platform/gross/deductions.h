// The check's deductions: the employee's rows in priority order with their definitions and limits,
// the entry's one-time deductions, the employee's union fringes, a hand check's deductions; the
// wages the pre-tax ones lower; and the order and room in which they are taken from net pay.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/tables.h"
#include "platform/gross/context.h"

namespace suite::pay {

// A deduction of a fixed amount (a one-time deduction of the entry, an employee-paid fringe, a hand
// check's deduction) with the exemptions of its definition (PRD); an unknown number is exempt from nothing.
DedCalc fixedDeduction(std::uint16_t number, const rt::Decimal& amount);

// What the employee has had deducted under one deduction number in a year.
rt::Decimal deductionTakenInYear(std::uint16_t employee, std::uint16_t ded, long year);

// Every deduction of the check into c.deds, in the order they are taken (needs the lines' earnings,
// the fringes, c.hours and c.ytd). A row no check can honour (deductionRowProblem) sets
// c.r.missing and stops.
void collectDeductions(EntryContext& c);

// Whether deduction `number` is exempt from the income tax of `state`: the state's own row for the
// definition (PRDEDST, where its rule differs), else the definition's "State Tax" exemption
// (`definitionExempt`), less a deferral whose W-2 box 12 code (`box12`) the state taxes
// (PRSTATE:TaxedBox12Codes: Pennsylvania's 401(k) and 403(b) deferrals are compensation). PRDEDST is
// read where it is open; PRS is read and left as it was.
bool deductionExemptFromStateTax(std::uint16_t number, bool definitionExempt, const std::string& box12,
                                 const std::string& state);

// The rule itself, over what was read: `stateRow` the definition's row for the state (-1 none, 0 taxed,
// 1 exempt), `taxedCodes` the state's PRSTATE:TaxedBox12Codes. The state reports apply it as posting does.
bool deductionStateExemptionRule(int stateRow, bool definitionExempt, const std::string& box12,
                                 const std::string& taxedCodes);

// After the deductions are collected: each deduction's exemption from the income tax of each of the
// check's withholding states (the states of its lines that are state wages, else the tax state), into
// DedCalc::exStates and exState, and whether its own rule exempts it from the tax of one of the check's
// localities (exSomeLocality: it is then taken before tax). A row that ignores the definition's
// exemptions keeps none.
void deductionStateExemptions(EntryContext& c);

// Whether the check's deduction `d`, taken before tax, is exempt from the tax of locality `l`: its
// definition's own rule for that locality (PRLOCEX), else what the locality's base says of it: gross pay,
// its "Local Tax" box; the Medicare wages, its Medicare exemption; the state's wages, its exemption from
// that state's tax by the state's rule (deductionExemptFromStateTax). After tax, or ignoring its
// exemptions, it is none's. `deductionsExemptFromLocality`: the sum of those of the check.
bool deductionExemptFromLocality(const DedCalc& d, const LocalityBase& l);
rt::Decimal deductionsExemptFromLocality(const EntryContext& c, const LocalityBase& l);

// The wages each tax is figured on: gross and taxable fringes less the pre-tax deductions exempt from
// it, none below zero (into c.taxed, c.wages and the result's federal, state and local wages). A
// deduction exempt from the tax of only some of the lines' states lowers the state wages by its share
// on their lines (c.stateLineWeights).
void preTaxWages(EntryContext& c);

// Net pay less the deductions taken after tax (the taxes and the employee's shares already in c.r):
// fills r.deductions (with the employer's match), r.totalDeductions, the employee's fringes as
// withheld, and r.net.
void takeDeductionsFromNet(EntryContext& c);

// ---- the settings of an employee's deduction row, one rule each (docs/POSTING_FIGURES.md) ----------

// "Treat deduction limit as a remaining balance" (PRD:ReduceLimit) on a limit of the amount deducted
// (PRD:LimitBase other than "Gross"): the row's own limit (PRED:Limit) is what remains to be deducted,
// whatever the definition's default, and posting lowers it by each amount taken. Posting and the hand
// check's Retrieve both ask this.
bool deductionIsRemainingBalance(const std::string& limitBase, bool reduceLimit);

// What a remaining balance lets a check take: the balance, nothing when it is 0 or less; and an amount
// within it.
rt::Decimal deductionBalanceRoom(const rt::Decimal& balance);
rt::Decimal deductionWithinBalance(const rt::Decimal& amount, const rt::Decimal& balance);

// "Annual Gross Limit" (PRD:LimitBase "Gross"): the deduction stops once the year's gross pay before
// this check has reached the limit (a limit of 0 or less is none). Every type of deduction.
bool deductionPastGrossLimit(const rt::Decimal& yearGross, const rt::Decimal& limit);

// "Monthly Deduction Limit" (PRED:MonthlyLimit): what the check may still take when the month of its
// check date already holds `takenInMonth` (a limit of 0 is none: answers false, `room` untouched).
bool deductionMonthRoom(const rt::Decimal& limit, const rt::Decimal& takenInMonth, rt::Decimal& room);

// "Minimum Net Pay" (PRED:NetLimit): the amount a deduction may take from `net` so that net pay does not
// dip below `minimum` (0 is none); a net already at or below the minimum gives nothing.
rt::Decimal deductionWithinMinimumNet(const rt::Decimal& amount, const rt::Decimal& net, const rt::Decimal& minimum);

// "Ignore Tax Exempt Flags" (PRED:IgnoreExemptFlags): the definition's exemptions do not hold for this
// employee; the deduction is taken after every tax and insurance.
void deductionIgnoreExemptions(DedCalc& d);

// The caption of the row's limit by its definition: "Annual Gross Limit", "Deduction Limit" or
// "Remaining Balance".
std::string deductionLimitCaption(const std::string& limitBase, bool reduceLimit);

// A setting of the employee's deduction row that no check can honour (a limit or a minimum net pay
// below 0), as "\"<caption>\" is below 0.00"; blank when there is none. The deduction form refuses it,
// the proof listing says it, and posting stops on it, naming the employee and the deduction
// (PayResult::missing), writing nothing. `field` (when given) receives the field's name ("NetLimit").
std::string deductionRowProblem(const PREMPD_Record& row, const std::string& limitBase, bool reduceLimit,
                                std::string* field = nullptr);

// What the employee had deducted under `ded` in the year of `checkDate` and in its month (the posted
// deductions, voids included, which cancel).
void deductionTakenInYearAndMonth(std::uint16_t employee, std::uint16_t ded, long checkDate, rt::Decimal& year,
                                  rt::Decimal& month);

}  // namespace suite::pay
