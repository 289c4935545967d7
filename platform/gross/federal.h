// The federal income tax withheld from a paycheck, by the percentage method for automated payroll
// systems (IRS Publication 15-T (2026), Worksheet 1A).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/context.h"

namespace suite::pay {

// The employee's Form W-4 as the worksheet reads it (PREMPW4; no row: a Form W-4 from 2020 or later
// with nothing in Steps 3 and 4(a), 4(b)). Amounts are annual, as the form gives them.
struct FederalFormW4 {
  bool before2020 = false;  // a Form W-4 from 2019 or earlier: allowances (PRE:FedExempt)
  rt::Decimal credits;      // Step 3
  rt::Decimal otherIncome;  // Step 4(a)
  rt::Decimal deductions;   // Step 4(b)
};

// The employee's W-4 row (by number); the defaults when there is none.
FederalFormW4 federalFormW4Of(std::uint16_t employee);

// What Worksheet 1A reads for one check.
struct FederalWorksheet {
  rt::Decimal wages;       // line 1a: the period's federal wages
  long periods = 52;       // line 1b
  FederalFormW4 form;
  rt::Decimal tableAmount;      // line 1g: the table's standard deduction field (0 on a Step 2 table)
  rt::Decimal allowances;       // line 1j (a Form W-4 from 2019 or earlier)
  rt::Decimal allowanceAmount;  // line 1k: one allowance, a year
  rt::Decimal nonresidentAlien; // the annual amount added to a nonresident alien's wages (0: none)
  std::vector<TaxBracket> brackets;  // Step 2: the employee's annual withholding table
};

// Steps 1 to 3 of the worksheet: the period's withholding before Step 4(c), to the cent.
rt::Decimal federalWorksheet1A(const FederalWorksheet& w);

// Into r.federal: the worksheet over c.wages.fed with the employee's federal table (PRE:TaxTable),
// Form W-4 and the year's amounts (c.rates), and the employee's additional withholding (Step 4(c)).
void federalIncomeTax(EntryContext& c);

}  // namespace suite::pay
