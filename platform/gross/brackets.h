// The withholding calculator every income tax shares: a table's bracket lines and the percentage
// method over them. What a table or locality holds is setup data; only the method is here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace suite::pay {

// PRTI:Type of a table's line. The last four are step schedules by the annual wages, Connecticut's
// (states/connecticut.h, whose method alone reads them): the exemption, the personal tax credit's
// decimal, the phase-out add-back and the benefit recapture (annual amounts), each kept in the line's
// Rate.
inline constexpr std::uint8_t kTaxLineBracket = 0;
inline constexpr std::uint8_t kTaxLineExemption = 1;
inline constexpr std::uint8_t kTaxLineCredit = 2;
inline constexpr std::uint8_t kTaxLineAddBack = 3;
inline constexpr std::uint8_t kTaxLineRecapture = 4;
// A province's surtax line (the rate on its basic tax above the line's minimum) and health premium line
// (the rate on taxable income above the minimum, up to the line's premium).
inline constexpr std::uint8_t kTaxLineSurtax = 5;
inline constexpr std::uint8_t kTaxLinePremium = 6;
// A province's tax reduction line (Ontario's): the basic reduction amount in the line's Minimum and the
// amount for each dependant the employee claims in its Amount; Rate unused.
inline constexpr std::uint8_t kTaxLineReduction = 7;
// A whole-amount line (New York's, new_york.h): from its minimum upward its rate applies to the whole
// taxable amount in place of the brackets.
inline constexpr std::uint8_t kTaxLineWholeRate = 8;
// From this type upward, a state's own lines (states/methods.h): figures of a state's method that no
// field of the table holds (a low income exemption by allowances, a sliding standard deduction), each
// type's meaning named in the header of the state's unit. Minimum, Rate, Amount and BaseTax as that unit says.
inline constexpr std::uint8_t kTaxLineStateOwnFirst = 20;

struct TaxBracket {
  rt::Decimal minimum;
  double rate;
  std::uint8_t type = 0;  // PRTI:Type (kTaxLine...)
  rt::Decimal amount;     // PRTI:Amount: a bracket's deductible federal tax (10000: all of it)
  rt::Decimal baseTax;    // PRTI:BaseTax: the table's published tax on the bracket's minimum (0: none)
};

// The annual tax over bracket lines. Cumulative lines: each line's rate applies to the part of the
// amount between its minimum and the next line's minimum. A table whose lines carry the published tax
// on their minimum (BaseTax, the "$X" of "$X plus Y % of the excess over $M") starts from the highest
// such line at or below the amount: its tax plus the rates on what lies above its minimum; a table
// without one sums every slice from the first line. Lines that are not cumulative: the rate of the
// line the amount falls in (the highest minimum at or below it) applies to the whole amount.
rt::Decimal taxOverBrackets(const std::vector<TaxBracket>& lines, const rt::Decimal& annual, bool cumulative = true);

// The bracket lines (PRTI:Type 0) of a withholding table, and of a locality's own schedule.
std::vector<TaxBracket> taxTableLines(std::uint16_t table);
// Every line of a withholding table, of every type, in ascending minimum.
std::vector<TaxBracket> taxTableAllLines(std::uint16_t table);

// The line of a step schedule that holds `amount`: the one with the highest minimum at or below it
// (lines of `type` only); null when none does.
const TaxBracket* taxStepLine(const std::vector<TaxBracket>& lines, const rt::Decimal& amount, std::uint8_t type = 0);
// A locality's own schedule (PRTI rows of its LocalID, TableID 0): its bracket lines (Type 0, with the
// published tax on a line's minimum where the locality prints one, as a table's lines carry it), and
// its exclusion steps (Type kLocalLineExclusion: from the line's Minimum of annual wages the line's
// Amount of annual wages is let off; Yonkers' non-resident earnings tax), its married lines.
inline constexpr std::uint8_t kLocalLineExclusion = 1;
// A locality's bracket lines for married employees (its married table: New York City's); a locality
// without them taxes every status by its Type 0 lines.
inline constexpr std::uint8_t kLocalLineMarried = 2;
std::vector<TaxBracket> taxLocalLines(const std::string& local);
std::vector<TaxBracket> taxLocalAllLines(const std::string& local);
// The same read from the store, whatever a posting keeps (setup_once.h keeps them with the locality).
std::vector<TaxBracket> taxLocalLinesRead(const std::string& local);

// The withholding table's row (by number) into PRTT; false when there is none.
bool taxTableRow(std::uint16_t table);
// Whether the setup keeps a withholding table of `state` (upper case); the PRTT buffer is left as it was.
bool stateHasTaxTable(const std::string& state);

// The edition of `table` in force for a check dated `day` (a day number) whose pay period begins on
// `periodStart` (0: not known, the check's date stands for it). The rows of one owner (PRTT:StateID)
// and one name (PRTT:TableName, as names compare: letter case and trailing blanks aside) are the
// editions of one table, each in force from its PRTT:EffectiveDate (0: from the start), counted by the
// check's date or, where the edition says so (PRTT:EffectiveBy 1, "for pay periods beginning on or
// after"), by the pay period's first day. The one in force is the latest whose day is not after the day
// it is counted by; a check before every edition's takes the earliest; of editions of one day, `table`
// itself, else the lowest number. A table of one edition, and any table on day 0, is itself; 0 stays 0.
// An employee's row may name any edition: the check chooses.
std::uint16_t taxTableEditionOn(std::uint16_t table, long day, long periodStart = 0);

// Percentage method: the period's wages made annual, less `lessAnnual` (standard deduction and
// exemptions), taxed over the bracket lines, and brought back to one period, to the cent.
rt::Decimal taxWithholding(const std::vector<TaxBracket>& lines, const rt::Decimal& wages, long periods,
                           const rt::Decimal& lessAnnual, bool cumulative = true);

}  // namespace suite::pay
