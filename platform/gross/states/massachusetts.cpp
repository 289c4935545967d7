// Massachusetts Department of Revenue, Circular M, Income Tax Withholding Tables (2026), its percentage
// method, with Form M-4: from the wages the Social Security and Medicare withheld (within the year's
// limit, the state's options), the exemptions (the table's first and further exemption values), and,
// where the M-4 says so, the head of household amount and the blind amount for the employee and for the
// spouse, each added to the exemptions before they are taken off the wages; the rest at the table's
// rate. Made annual and brought back to the period as the common calculator does, which figures every
// employee without a box checked. The amounts are the table's lines (massachusetts.h). The year's
// amounts over the year, as the exemptions: Circular M's other way, the boxes' tax values taken off the
// tax, gives the same cents; its per-period wage amounts, rounded to the dollar (weekly $46 and $42),
// can differ from them by a cent on a weekly or biweekly check. Circular M withholds nothing from an
// employee who claims an exemption and whose annual wages are 8,000 or less (the table's no-tax line).
#include "platform/gross/states/massachusetts.h"

#include "platform/data/tables.h"
#include "platform/gross/states/common.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

const TaxBracket* massachusettsLine(const std::vector<TaxBracket>& lines, std::uint8_t type) {
  for (const TaxBracket& l : lines)
    if (l.type == type) return &l;
  return nullptr;
}

}  // namespace

StateAnswer massachusettsTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  const StateCertificate* c = in.certificate;
  const bool headOfHousehold = c && rt::equalNoCase(rt::clip(c->filingStatus), "Head of Household");
  const long blind = c ? (c->allowances[1] > 0 ? 1 : 0) + (c->allowances[2] > 0 ? 1 : 0) : 0;
  const TaxBracket* household = massachusettsLine(*in.lines, kTaxLineMassachusettsHeadOfHousehold);
  const TaxBracket* blindness = massachusettsLine(*in.lines, kTaxLineMassachusettsBlind);
  const std::string table = "the table \"" + PRTT.TableName.clip() + "\"";
  if (headOfHousehold && !household) {
    return StateAnswer::lacking("the employee's Massachusetts M-4 checks box A (head of household), but " + table +
                                " holds no head of household amount (a line of type 140): add it in State Setup");
  }
  if (blind > 0 && !blindness) {
    return StateAnswer::lacking("the employee's Massachusetts M-4 checks box B or C (blind), but " + table +
                                " holds no blind amount (a line of type 141): add it in State Setup");
  }
  if (const TaxBracket* noTax = massachusettsLine(*in.lines, kTaxLineMassachusettsNoTaxWages);
      noTax && in.exemptionCount.sign() > 0 && in.annualWages <= noTax->amount)
    return Decimal();
  if (!headOfHousehold && blind == 0) return stateCommonTax(in);
  Decimal boxes;
  if (headOfHousehold) boxes += household->amount;
  if (blind > 0) boxes += blindness->amount * Decimal(blind);
  StateTaxInput t = stateTableInput(in);
  t.exemptions += boxes;
  return stateTableTax(*in.lines, t);
}

}  // namespace suite::pay
