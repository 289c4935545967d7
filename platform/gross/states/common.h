// The common method of a state's withholding, and its steps. A state with no rule of its own is
// figured by it (`stateCommonTax`, the method `stateMethod` gives such a state); a state's own method
// calls its steps for what it shares with it: the base made annual, the standard deduction, the
// exemptions (off the wages or off the tax), the tax over the brackets, the credits, the surcharge and
// the period's figure.
//
// Every figure is the state's setup (PRS) and the employee's table (PRTT, in their buffers) with the
// table's lines: each field of the table and its bracket, exemption, credit, add-back and recapture
// lines (brackets.h). Nothing here names a state or reads a line of a state's own type; a state whose
// publication needs more puts it in its own method (methods.h) and hands the common calculator what
// takes the place of the table's (StateTaxInput).
#pragma once

#include <optional>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

// The common method: the common calculator over the method's input (stateTableTax of stateTableInput).
StateAnswer stateCommonTax(const StateMethodInput& in);

// The options, each reading the state (PRS) and the table (PRTT) in their buffers; amounts are annual.

// The table's standard deduction: the annual amount ("Flat Dollar Amount"), or, where the state's
// standard deduction is a "Percent of Gross" ('P'), the rate of `annualWages` (the annual state wages,
// before any subtraction or adjustment, in a state taxing the federal tax too) plus the table's gross
// wage additive amount, within its minimum and maximum (each when set). A table that names a federal
// marital status ("S" or "M") takes that status's deduction: the table's own amount where it keeps one
// (a state's amounts need not follow the federal ones), else the company record's federal amount of
// the status.
rt::Decimal stateStandardDeduction(const rt::Decimal& annualWages);

// The value of `count` personal exemptions: the first at the first exemption's value, the second at
// the second's, each further one at the additional exemptions' value; a value left at 0 takes the one
// before it (a table keeping only the first exemption values each exemption alike).
rt::Decimal stateExemptions(const rt::Decimal& count);

// The annual amount the table taxes after its taxable gross adjustment: the row whose minimum is the
// highest at or below it adds its percent of it and its additive amount. The amount is the base made
// annual: the wages (less the federal tax and FICA the state subtracts), or, in a state taxing the
// federal tax, that tax: the adjustment is of the amount taxed, as its "Taxable Gross" says, where the
// surcharge names the gross wage.
rt::Decimal stateGrossAdjusted(const rt::Decimal& annual);

// The annual tax after the table's surcharge: the row whose minimum is the highest at or below the
// annual gross wages (`annualWages`, the state wages before any subtraction or adjustment, in every
// state, one taxing the federal tax too) adds its rate of the tax.
rt::Decimal stateSurcharge(const rt::Decimal& tax, const rt::Decimal& annualWages);

// The lines over the taxable amount, cumulative as the state says; a table with a cutoff ("Tax Table
// Cutoff Amount") taxes what lies above it at its percentage ("Percentage for Wages Over Cutoff")
// instead: the lines up to the cutoff and the percentage of the rest.
rt::Decimal stateOverBrackets(const std::vector<TaxBracket>& brackets, const rt::Decimal& taxable);

// The period's tax as the state in PRS withholds it, from the exact figure (the annual tax over the
// periods, or a period's own table's tax, unrounded): to the whole dollar where the state's setup
// rounds ("Round withholding amounts to nearest dollar", PRS:Rounding), else to the cent. Rounded once:
// an exact 4.499 is 4 dollars, never 4.50 first and then 5. Every method and the common calculator
// bring their period's figure through it.
rt::Decimal statePeriodTax(const rt::Decimal& exact);

struct StateTaxInput {
  rt::Decimal base;            // the period's base (the state wages less what the state subtracts)
  long periods = 52;
  rt::Decimal exemptionCount;  // the employee's state exemptions
  rt::Decimal exemptions;      // their value by the table (stateExemptions)
  rt::Decimal federal;         // the period's federal tax
  rt::Decimal wages;           // the period's gross state wages the tax is for (the surcharge's row, a
                               // standard deduction in percent of gross)
  // What a state's own method puts in place of the table's (none: the table's):
  const std::vector<TaxBracket>* brackets = nullptr;  // the rates in place of its bracket lines
  std::optional<rt::Decimal> standardDeduction;       // the standard deduction in place of stateStandardDeduction's
  // The annual tax of a taxable amount in place of the brackets' where it gives one, from the table's
  // lines of every type.
  std::optional<rt::Decimal> (*ownTax)(const std::vector<TaxBracket>& lines, const rt::Decimal& taxable) = nullptr;
  // The state's exemption of the annual (adjusted) wages in place of the employee's exemptions, taken
  // off the wages, where it gives one.
  std::optional<rt::Decimal> (*ownExemption)(const std::vector<TaxBracket>& lines, const rt::Decimal& annual) = nullptr;
  // The annual tax over the brackets as the state's own steps leave it, before the standard tax credit
  // and the surcharge.
  rt::Decimal (*ownTaxAdjusted)(const std::vector<TaxBracket>& lines, const rt::Decimal& annual, const rt::Decimal& tax) = nullptr;
};

// The common calculator input of a method's: the period's base, wages and federal tax, the exemption
// count and its value by the table (stateExemptions).
StateTaxInput stateTableInput(const StateMethodInput& in);

// The period's tax by the table (the common calculator): the base made annual and adjusted, less the
// standard deduction, the deductible federal tax (a bracket line's amount: all of it at 10000, else at
// most that much) and the exemptions, over the brackets, as the state's own steps adjust it
// (`ownTaxAdjusted`), less the standard tax credit, with the surcharge, brought back to one period (to
// the cent, or to the whole dollar where the state rounds: statePeriodTax). The exemptions: the state's
// own exemption of the wages where its method gives one (`ownExemption`) in place of the employee's;
// else the employee's at the table's values, off the wages (none above the table's
// allowance wage limit), or off the tax where the state subtracts exemptions from the tax amount ('T':
// none above the allowance wage limit, and the tax starting with one allowance's credit at or below
// the table's allowance credit wages).
rt::Decimal stateTableTax(const std::vector<TaxBracket>& lines, const StateTaxInput& in);

}  // namespace suite::pay
