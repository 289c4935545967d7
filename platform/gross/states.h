// The state income tax and disability withheld from a paycheck: the common calculator every state
// that withholds by a table goes through, one function per option of the state's setup and its table.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/context.h"

namespace suite::pay {

// Into r.state, r.sdi, r.sdiWages, r.sdiAccrued: the tax state's setup (PRS) and the employee's state
// row (PRES) with its table. False with r.missing set when the setup lacks what the check needs.
bool stateTaxes(EntryContext& c);

// Where the lines name several withholding states (r.stateShares): each line's state and its share of
// its state's tax, by the lines' wages. Runs after the employer side, which gives every line the tax state.
void stateLineTaxes(EntryContext& c);

// A hand check whose lines name several withholding states (r.stateShares): the state tax written on it
// shared by each state's tax on its lines as a paycheck would figure it (by the states' wages where
// none would withhold). Runs after the written taxes are taken; stateLineTaxes then shares it over the lines.
void handCheckStateShares(EntryContext& c);

// A hand check's disability wages and the employer's share (the tax as written on the check).
void handCheckDisability(EntryContext& c);

// The options, each reading the state (PRS) and the table (PRTT) in their buffers; amounts are annual.

// What a state that subtracts an amount (the federal tax, FICA) within a yearly limit subtracts on
// this check: all of it without a limit, else what the year's earlier subtractions leave of the limit.
rt::Decimal stateSubtraction(const rt::Decimal& amount, const rt::Decimal& yearlyLimit, const rt::Decimal& subtractedSoFar);

// The check's base before it is made annual: the state wages, or the federal tax where the state's tax
// base is "Federal Tax" ('T'), less the federal tax and FICA where the state deducts them.
rt::Decimal stateTaxBase(const EntryContext& c);
// The same for `wages`, a part of the check's state wages (the lines of one state), with that part of
// the federal tax and FICA, and `ytd` the employee's year in that state.
rt::Decimal stateTaxBaseOf(const EntryContext& c, const rt::Decimal& wages, const YearToDate& ytd);

// The table's standard deduction: the annual amount ("Flat Dollar Amount"), or, where the state's
// standard deduction is a "Percent of Gross" ('P'), the rate of the annual wages plus the table's gross
// wage additive amount, within its minimum and maximum (each when set).
rt::Decimal stateStandardDeduction(const rt::Decimal& annual);

// The value of `count` personal exemptions: the first at the first exemption's value, the second at
// the second's, each further one at the additional exemptions' value; a value left at 0 takes the one
// before it (a table keeping only the first exemption values each exemption alike).
rt::Decimal stateExemptions(const rt::Decimal& count);

// The annual wages after the table's taxable gross adjustment: the row whose minimum is the highest at
// or below them adds its percent of them and its additive amount.
rt::Decimal stateGrossAdjusted(const rt::Decimal& annual);

// The annual tax after the table's surcharge: the row whose minimum is the highest at or below the
// annual wages adds its rate of the tax.
rt::Decimal stateSurcharge(const rt::Decimal& tax, const rt::Decimal& annual);

// The lines over the taxable amount, cumulative as the state says; a table with a cutoff (Oklahoma's
// "Tax Table Cutoff Amount") taxes what lies above it at its percentage instead of by the lines.
rt::Decimal stateOverBrackets(const std::vector<TaxBracket>& brackets, const rt::Decimal& taxable);

// The federal tax a bracket line lets the employee deduct (Oregon's lines): all of it (10000), none
// (0) or at most the line's amount, by the line holding the annual wages.
rt::Decimal stateFederalDeductible(const std::vector<TaxBracket>& lines, const rt::Decimal& annual,
                                   const rt::Decimal& annualFederal);

// What a table's phase-out add-back and benefit recapture lines (Connecticut's, types 3 and 4) add to
// the annual tax: the amount of the line holding the annual wages, of each type.
rt::Decimal stateAddedTax(const std::vector<TaxBracket>& lines, const rt::Decimal& annual);

// The allowances' credit a table that takes exemptions from the tax takes off (Oregon's): the value of
// the allowances, none above the table's allowance wage limit, less one allowance's credit (added to
// the tax) at or below its allowance credit wages; each wage amount unused at 0.
rt::Decimal stateAllowanceCredit(const rt::Decimal& allowances, const rt::Decimal& annual);

// Utah's formula over a year: the table's rate of the wages, less the allowances (each at the table's
// amount, plus the base allowance) reduced by the reduction rate of the wages above the table's amount.
rt::Decimal stateUtahTax(const rt::Decimal& annual, const rt::Decimal& allowances);

// Why the table in PRTT cannot figure the state's tax (blank: it can): a table of a state that is
// not figured by Utah's formula and holds no bracket line, which would withhold nothing in silence.
std::string stateTableFault(const std::vector<TaxBracket>& lines);

struct StateTaxInput {
  rt::Decimal base;            // the period's base (stateTaxBase)
  long periods = 52;
  rt::Decimal exemptionCount;  // the employee's state exemptions
  rt::Decimal exemptions;      // their value by the table (stateExemptions)
  rt::Decimal federal;         // the period's federal tax
};

// The period's tax by the table: the base made annual and adjusted, less the standard deduction, the
// deductible federal tax and the exemptions (from the wages, or from the tax where the state subtracts
// exemptions from the tax amount, 'T'; a table with exemption lines takes the line of the wages), over
// the lines, less the personal tax credit of a table with credit lines and the standard tax credit,
// with the surcharge, brought back to one period. Utah's tables by Utah's formula.
rt::Decimal stateTableTax(const std::vector<TaxBracket>& lines, const StateTaxInput& in);

}  // namespace suite::pay
