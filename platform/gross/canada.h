// A Canadian employee's check (an employee whose tax state is one of the provinces): the Canada
// Pension Plan contribution, the Employment Insurance premium and the employer's shares of both, and
// the federal and provincial income tax, by the Canada Revenue Agency's Payroll Deductions Formulas
// (guide T4127, 122nd edition, effective January 1, 2026; Option 1, the annual taxable income of the
// pay period). The rates, maximums, the basic exemption, the EI employer multiplier and the Canada
// employment amount are the company's Canadian federal settings (the company record's fields the US
// Social Security and Medicare settings share); the brackets are the "CF" table's and the province's
// own table's lines; the claim amounts are the employee's TD1 amounts. Only the guide's steps are here.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/context.h"

namespace suite::pay {

// The Canadian federal settings a check reads (the company record's; amounts annual, rates percents).
struct CanadaSettings {
  rt::Decimal cppRate, cppMaxEarnings, cppExemption;  // "Contribution Rate", "Maximum Earnings", "Annual Basic Exemption"
  rt::Decimal eiRate, eiMaxInsurable, eiMultiplier;   // "Premium Rate", "Maximum Insurable Earnings", "Employer Rate Multiplier"
  rt::Decimal employmentAmount;                       // "Canada employment amount (maximum)"
};

// The settings from the company record in SYS and the year's rates (c.rates: CPP in the Social
// Security fields, EI in the Medicare fields).
CanadaSettings canadaSettingsOf(const FederalRates& rates);

// T4127 step 1 (CPP): the lesser of what the year's maximum contribution (the rate of the maximum
// earnings less the basic exemption) leaves after `ytdContributions`, and the rate of the period's
// pensionable earnings less the basic exemption of one pay period (the annual exemption / the pay
// periods of the year); to the cent, never below 0.
rt::Decimal canadaCpp(const rt::Decimal& pensionable, long periods, const rt::Decimal& ytdContributions,
                      const CanadaSettings& s);

// T4127 step 2 (EI): the lesser of what the year's maximum premium (the rate of the maximum insurable
// earnings) leaves after `ytdPremiums`, and the rate of the period's insurable earnings; to the cent.
rt::Decimal canadaEi(const rt::Decimal& insurable, const rt::Decimal& ytdPremiums, const CanadaSettings& s);

// The employer's EI premium: the employee's premium times the employer rate multiplier, to the cent.
rt::Decimal canadaEiEmployer(const rt::Decimal& premium, const rt::Decimal& multiplier);

// What one income tax (federal, or a province's) of T4127 reads for the year.
struct CanadaTaxInput {
  rt::Decimal annual;                 // A: the period's taxable income times the pay periods
  long periods = 52;                  // P
  std::vector<TaxBracket> brackets;   // R and K (V and KP): the table's lines
  rt::Decimal claim;                  // TC (TCP): the employee's TD1 total claim amount
  rt::Decimal cpp, ei;                // C and EI of the period (the check's)
  rt::Decimal cppMax, eiMax;          // the year's maximum contribution and premium (the credits' ceiling)
  rt::Decimal employmentAmount;       // CEA for the federal tax (K4); 0 for a province
};

// The lowest rate of a table (its first line's), as a percent.
rt::Decimal canadaLowestRate(const std::vector<TaxBracket>& brackets);

// The period's tax, to the cent, never below 0: the annual basic tax over the lines (R x A - K, or
// V x A - KP), less the credits at the lowest rate: K1 (K1P) of the claim amount, K2 (K2P) of the
// year's CPP contributions and EI premiums (P x C and P x EI, each within its yearly maximum), and K4
// of the lesser of A and the Canada employment amount (federal only); divided by P.
rt::Decimal canadaPeriodTax(const CanadaTaxInput& in);

// Why the employee in PRE cannot be paid as a Canadian employee (named, for the proof listing and
// the posting): an employee of a Canadian company (COUNTRY "Canada") whose tax state is none of the
// provinces; an employee taxed in Quebec, whose pension plan, parental insurance and provincial tax
// are not figured here. "" when nothing stops him (and for every employee of a US company taxed in a
// state).
std::string canadaRefusal();

// A Canadian employee's CPP contribution (r.ss) and EI premium (r.mc) in place of Social Security and
// Medicare; no additional Medicare tax. Does nothing for an employee of a state. False with r.missing
// set when the employee is refused (canadaRefusal) or the settings lack the EI employer multiplier.
bool canadaPensionAndInsurance(EntryContext& c);

// A Canadian employee's federal tax (r.federal, the "CF" table) and provincial tax (r.state, the
// province's table, where the province withholds), each with the employee's additional tax. False
// with r.missing set when a table is missing or has no lines.
bool canadaIncomeTax(EntryContext& c);

// The employer's shares of a Canadian employee's check: the CPP contribution equal to the employee's
// (r.ssAccrued = r.ss) and the EI premium by the multiplier (r.mcAccrued). Reads SYS as the employer's
// side positioned it.
void canadaEmployerShares(PayResult& r);

}  // namespace suite::pay
