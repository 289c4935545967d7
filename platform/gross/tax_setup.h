// What the tax setup may not hold because no check could be figured by it: a percent above 100, a
// limit or amount below 0, the rows of a table's gross adjustment or surcharge table out of order, a
// line below 0 or a bracket rate above 100. The forms refuse such values at OK, naming the field; the
// posting refuses an employee whose setup holds one, naming the employee and the setting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gross/brackets.h"

namespace suite::pay {

// A value no check can be figured by: the field ("PRTT:TSMinimum2"), the caption and the message
// naming it by its prompt. Empty field: none.
struct TaxSetupProblem {
  std::string field;
  std::string caption;
  std::string text;
  explicit operator bool() const { return !field.empty(); }
};

// The withholding table in PRTT: its percents (standard deduction rate, gross adjustments,
// surcharges, Oklahoma's percentage over the cutoff) within 0 to 100, its amounts and minimums not
// below 0, the standard deduction's maximum not below its minimum, and the rows of the gross
// adjustment and surcharge tables in ascending order of their minimums (a row in use after a row in
// use with the same or a higher minimum is out of order; a Utah table keeps its formula's rates in the
// first two adjustment percents, so it has no such table).
TaxSetupProblem taxTableProblem();

// The state in PRS: its disability (the one setting of before its insurance programs) and unemployment
// rates and federal unemployment credit within 0
// to 100, its wage limits, limits per pay period and the FICA limit not below 0.
TaxSetupProblem stateSetupProblem();

// The locality in PRLO: the annual amounts of its employee's certificate (each exemption, the deduction,
// the married deduction) not below 0; its published code as its state prints it (localityCodeProblem).
TaxSetupProblem localitySetupProblem();

// What a locality's published code (PRLO:PublishedCode) may not be, for a locality of `state` of the type
// `taxType`; blank when it is sound. A Pennsylvania locality's is its political subdivision's PSD code, the
// six digits the employee's Residency Certification Form prints ("010101"); an Ohio school district's
// (type 3) is its number, the four digits of the employee's IT 4 ("2503"). Any other locality's, or none,
// is taken as typed.
std::string localityCodeProblem(std::string_view state, int taxType, std::string_view code);

// The line in PRTI: a minimum and an (Oregon) federal tax amount not below 0; a bracket's rate (type 0)
// within 0 to 100 (an exemption or credit line keeps an amount or a decimal there). A locality's own
// line (TableID 0) by its kind (local_lines.h): each figure the kind keeps, named as the kind means
// it, not below 0 and a percent not above 100; a type no unit reads, or a line whose amount (the
// residence credit: its percent) is 0, is refused (an exclusion step of none from wages above 0 ends the
// steps below it, and is kept).
TaxSetupProblem taxLineProblem();

// The values taxLineProblem lets a field of a line of `type` hold ("PRTI:Rate" of a bracket: 0 to 100),
// as plain numbers, `high` blank where only the field's own size bounds it; false for a field the check
// does not read. A locality's line (`locality`) by its kind. The lines' entries take this range where
// they are typed, and say it, so a clerk is told the limit that is applied.
bool taxLineRange(std::string_view field, int type, std::string& low, std::string& high, bool locality = false);

}  // namespace suite::pay

namespace suite::pay {

// The withholding table in PRTT has nothing a state's tax can be figured by: no bracket line
// (PRTI:Type 0) and, for a Utah table, no rate of Utah's formula either (PRTT:GAPercent1). Posting
// refuses an employee on such a table; the employee's state row and the table form refuse it where
// it is chosen or saved. Reads the table's lines; the PRTI buffer is left as it was.
bool taxTableWithoutBrackets();

// The rule both share, over the table's lines as given (a list about to lose a line passes what it
// would keep): the table in PRTT, as a table of `state`, figures nothing when none of `lines` is a
// bracket line and it is not a Utah table keeping its formula's rate (utah.h).
bool taxTableFiguresNothing(const std::string& state, const std::vector<TaxBracket>& lines);

}  // namespace suite::pay
