// The federal rates and wage bases a check is figured with: those of the check's year. They are the
// company's setup of that year (PRFEDYEAR), never another year's: a year the company keeps no figures
// for stops the posting. A company that keeps no year's figures at all posts with the federal settings
// of its company record, as they stand; so does an employee of a province (the Canadian settings).
#pragma once

#include <string>

#include "platform/rt/decimal.h"

namespace suite::pay {

struct FederalRates {
  rt::Decimal ssEmployer, ssEmployee, ssLimit;  // percents; the wage base (0: none)
  rt::Decimal mcRate, mcLimit;                  // percent; the wage base (0: none)
  rt::Decimal mcAdditionalRate, mcAdditionalThreshold;
  rt::Decimal futaRate, futaLimit;              // the rate paid (the gross rate less the normal credit); the wage base
  std::string source;                           // where they were read, for messages: "PRFedYear 2027", "Systems"
  // The federal withholding worksheet's amounts of the year: one allowance (a Form W-4 from 2019 or
  // earlier) and the annual amount added to a nonresident alien's wages (a 2020 or later form, an earlier one).
  rt::Decimal allowance, nonresidentAlien, nonresidentAlienBefore2020;
  rt::Decimal futaCredit;  // the normal credit taken off the gross rate (0 where the rate is kept net)
};

// The menu text of the module's list of the years' federal figures (a list, so on the host's "Lists"
// menu): the message of a missing year sends the clerk there. The module registers the list under it.
inline constexpr const char* kFederalYearsMenuText = "Federal Rates and Wage Bases by Year";

// The federal figures of `year` into `out`. Reads PRFEDYEAR, and SYS as the caller positioned it
// (the company record) where the company record's figures serve. False with `missing` saying which
// year's figures the setup lacks.
bool federalRatesOf(long year, bool province, FederalRates& out, std::string& missing);

}  // namespace suite::pay
