// The state income tax withheld from a paycheck: the common calculator every state
// that withholds by a table goes through, one function per option of the state's setup and its table;
// the special states' own rules are units of their own that it calls by name (utah.h, connecticut.h,
// oregon.h, oklahoma.h).
#pragma once

#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/context.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

// Into r.state: the tax state's setup (PRS) and the employee's state row (PRES) with its table (the
// states' insurance programs are programs.h's). False with r.missing set when the setup lacks what the check needs.
bool stateTaxes(EntryContext& c);

// What the tax state's own method (states/methods.h) finds missing to figure the employee in PRE from
// his certificate of that state and his table, as the posting says it when it stops on his timesheet
// ("Employee 7 (Pat Walker): state GA: ..."); "" when nothing, when the state has no method of its own,
// does not withhold, or his certificate says "exempt". Asked of every timesheet by the proof listing:
// the state's row, the table and its lines come from the setup read once; only a state with a method
// of its own reads the employee's row and certificate of it. Asked on no wages: a method that looks at
// its table only on pay (Alabama, Arkansas, Wisconsin) says nothing here. The PRS, PRES, PRTT and PRSC
// buffers are left as found.
std::string stateMethodRefusal();

// Where the lines name several withholding states (r.stateShares): each line's state and its share of
// its state's tax, by the lines' wages. Runs after the employer side, which gives every line the tax state.
void stateLineTaxes(EntryContext& c);

// A hand check whose lines name several withholding states (r.stateShares): the state tax written on it
// shared by each state's tax on its lines as a paycheck would figure it (by the states' wages where
// none would withhold). Runs after the written taxes are taken; stateLineTaxes then shares it over the lines.
void handCheckStateShares(EntryContext& c);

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
// standard deduction is a "Percent of Gross" ('P'), the rate of `annualWages` (the annual state wages,
// before any subtraction or adjustment, in a state taxing the federal tax too) plus the table's gross
// wage additive amount, within its minimum and maximum (each when set).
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

// The lines over the taxable amount, cumulative as the state says; a table with a cutoff (Oklahoma's
// "Tax Table Cutoff Amount", oklahoma.h) taxes what lies above it at its percentage instead.
rt::Decimal stateOverBrackets(const std::vector<TaxBracket>& brackets, const rt::Decimal& taxable);

// Why the table in PRTT cannot figure the state's tax (blank: it can): a table that is not figured by
// Utah's formula (utah.h) and holds no bracket line, which would withhold nothing in silence.
std::string stateTableFault(const std::vector<TaxBracket>& lines);

// The period's tax as the state in PRS withholds it, from the exact figure (the annual tax over the
// periods, or a period's own table's tax, unrounded): to the whole dollar where the state's setup
// rounds ("Round withholding amounts to nearest dollar", PRS:Rounding), else to the cent. Rounded once:
// an exact 4.499 is 4 dollars, never 4.50 first and then 5. Every method and the common calculator
// bring their period's figure through it.
rt::Decimal statePeriodTax(const rt::Decimal& exact);

struct StateTaxInput {
  rt::Decimal base;            // the period's base (stateTaxBase)
  long periods = 52;
  rt::Decimal exemptionCount;  // the employee's state exemptions
  rt::Decimal exemptions;      // their value by the table (stateExemptions)
  rt::Decimal federal;         // the period's federal tax
  rt::Decimal wages;           // the period's gross state wages the tax is for (the surcharge's row, a
                               // standard deduction in percent of gross)
};

// The period's tax by the table: the base made annual and adjusted, less the standard deduction, the
// deductible federal tax and the exemptions (from the wages, or from the tax where the state subtracts
// exemptions from the tax amount, 'T'; a table with exemption lines takes the line of the wages), over
// the lines, plus the add-back and recapture and less the personal tax credit of a table with such
// lines (connecticut.h), less the standard tax credit, with the surcharge, brought back to one period
// (to the cent, or to the whole dollar where the state rounds: statePeriodTax, methods.h).
// A table keeping Utah's formula by that formula (utah.h); Oregon's federal tax lines and allowance
// wage amounts (oregon.h) and Oklahoma's settings (oklahoma.h) where the table holds them.
rt::Decimal stateTableTax(const std::vector<TaxBracket>& lines, const StateTaxInput& in);

// The common calculator's input of a state method's: the period's base, wages and federal tax, the
// exemption count and its value by the table (stateExemptions), for a method that figures by the table
// with a rule of its own around it (Massachusetts's boxes, Nebraska's minimum).
StateTaxInput stateTableInput(const StateMethodInput& in);

}  // namespace suite::pay
