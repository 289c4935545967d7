// What the steps of one entry's gross-to-net share while it is figured (entry.cpp runs them in order):
// the entry and its result, the pay periods and year of the check, the employee's year so far, the
// deductions being figured, and the wages each tax sees. Each step reads and fills its own part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gross/certificates.h"
#include "platform/gross/entry.h"
#include "platform/gross/rates.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

// One deduction of the check while it is figured (an employee's row, a one-time deduction of the
// entry, an employee's union fringe, a hand check's deduction).
struct DedCalc {
  std::uint16_t number = 0;
  rt::Decimal amount;
  bool accrual = false;
  bool exFed = false, exSS = false, exMC = false, exState = false, exLocal = false;
  bool exFuta = false, exSuta = false, exWC = false, exLB = false;
  bool exSDI = false;
  bool exStateBox = false;  // its definition's "State Tax" box (`exState` becomes the check's states' rule)
  bool exSomeLocality = false;  // its definition's own rule exempts it from some locality's tax (PRLOCEX)
  bool ofNet = false;
  bool ofCheckAmount = false;  // a percent of net: of the net the other deductions leave, not of net after taxes
  double rate = 0;
  rt::Decimal perCheckCap, yearRoom;
  bool capped = false;
  rt::Decimal minimumNet;         // "Minimum Net Pay" the deduction leaves (0: none)
  bool remainingBalance = false;  // its row's limit is a remaining balance that posting lowers
  bool standard = false;          // one of the employee's deduction rows
  bool afterTax = false;          // its definition's exemptions set aside by the employee's row
  bool ignoresExemptions = false; // the employee's row ignores the definition's exemptions
  std::string box12;              // its definition's W-2 box 12 code (a deferral's "D", "E")
  // The check's withholding states whose income tax it is exempt from (`exState`: any of them), each
  // state's rule for the definition (deductionExemptFromStateTax).
  std::vector<std::string> exStates;

  // Exempt from one of the employee's taxes: taken before tax.
  bool preTax() const { return exFed || exSS || exMC || exState || exLocal || exSomeLocality; }
};

// The employee's unvoided transactions of the check's year: federal (gross), Social Security,
// Medicare wages; state wages of the tax state.
struct YearToDate {
  rt::Decimal fed, ss, mc, state;
  // The federal tax and the Social Security and Medicare withheld on the year's checks of the tax state:
  // what a state that subtracts them within a yearly limit has subtracted so far.
  rt::Decimal stateFederal, stateFica;
  // The Social Security and Medicare withheld on the year's checks: a Canadian employee's CPP
  // contributions and EI premiums so far, within their yearly maximums.
  rt::Decimal ssWithheld, mcWithheld;
  // The second additional CPP contributions among `ssWithheld`.
  rt::Decimal cpp2Withheld;
};

// The wages each of the employee's taxes is figured on (gross and taxable fringes, less the
// deductions exempt from that tax). The insurance programs figure their own (programs.h).
struct TaxWages {
  rt::Decimal fed, ss, mc, state, local;
};

// What a pay line's other pay type (PROTHER) says of its pay: the taxes and insurances it is exempt
// from, whether it is tips, or the Social Security withholding adjustment. A line without a type is
// exempt from nothing.
struct LineTerms {
  bool exFed = false, exState = false, exLocal = false, exSDI = false, exFuta = false, exSuta = false;
  bool exWC = false, exLB = false, exSS = false, exMC = false;
  bool tips = false, ssAdjustment = false;
  std::uint32_t payType = 0;  // its PROTHER record (0: none), whose own rules for localities apply
};

// What a locality's tax is figured on (PRLO:TaxBase) and whose rules say what of the check it exempts:
// 'G' gross pay (the deductions' and pay types' "Local Tax" boxes), 'M' the Medicare wages (their Medicare
// exemptions: Ohio's qualifying wages), 'W' the wages its state taxes and 'E' those less the exemptions
// the state lets off (the state's rule, deductionExemptFromStateTax, and the pay types' "State Tax" boxes),
// 'F' the federal tax and 'S' the state tax (their shares by the gross pay's rules). A deduction's or pay
// type's own rule for the locality (PRLOCEX) comes before what its base says.
struct LocalityBase {
  std::string id;     // PRLO:LocalID
  char base = 'G';
  std::string state;  // PRLO:StateID, else the check's tax state
};

struct EntryContext {
  EntryContext(const EntryInput& entry, PayResult& result) : in(entry), r(result) {}
  const EntryInput& in;
  PayResult& r;
  long periods = 52;  // pay periods a year (the employee's; 52 when none)
  long year = 0;      // the check's year: the year of every limit
  long periodStart = 0;  // the first day of the check's pay period (0: not known; figurePeriodStart)
  rt::Decimal hours;  // the lines' regular, overtime and premium hours
  std::string residenceLocality;  // the employee's locality of residence (employeeResidenceLocality)
  YearToDate ytd;
  std::vector<DedCalc> oneTime;  // the entry's one-time deductions, from its lines
  std::vector<DedCalc> deds;     // every deduction of the check, in the order they are taken
  std::size_t fringeDeductionsAt = 0;  // where the employee's union fringes start in `deds`
  rt::Decimal taxed;  // gross and taxable fringes: the wages before any deduction
  TaxWages wages;
  bool company = false;  // the company record is in SYS
  bool province = false; // the tax state is a Canadian province
  FederalRates rates;
  rt::Decimal addMc;  // the additional Medicare tax the check's Medicare wages owe
  std::vector<LineTerms> terms;  // one per line: what its pay type says (lines)
  // The employee's state withholding certificates (PREMPSTW4), read once an entry by the states unit.
  std::vector<StateCertificate> certificates;
  bool certificatesRead = false;
  // The state tables a certificate's filing status named on this entry ("ST\nname", its TableID; 0: the
  // state's setup has no table of that name), each looked up once an entry.
  std::vector<std::pair<std::string, std::uint16_t>> statusTables;
  // Each state figured on this check: the state wages it taxed (the check's, or its lines' share), the
  // annual exemptions it let off them (those his certificate claims also where it withholds nothing) and
  // the tax its method figured on them (without the employee's additional withholding). A county that
  // taxes the state's wages less the exemptions lets off its state's (locals); a locality taxing the
  // state tax (Yonkers) takes the tax the method figured, not the extra the employee asked for.
  struct StateWagesLetOff {
    std::string state;
    rt::Decimal wages, exemptionsAnnual, tax;
  };
  std::vector<StateWagesLetOff> stateWagesLetOff;
  // Each line's state wages where a pre-tax deduction is exempt from the tax of some of the lines' states
  // and not of others (its part on a line of a state that taxes it stays in that line's wages): the
  // weights the states' split of the check's state wages takes. Empty otherwise: the lines' wages.
  std::vector<rt::Decimal> stateLineWeights;
};

// "Employee 12 (Ann Lee)": the employee in PRE, for messages naming what the setup lacks.
std::string entryEmployeeWho();

// The employee's unvoided transactions of `year`: gross, Social Security and Medicare wages, and the
// state wages of `state` (the checks whose tax state it is).
YearToDate entryYearToDate(std::uint16_t employee, long year, const std::string& state);

// One of the employee's unvoided transactions of a year, with the figures the entry's steps add up.
struct EntryYearCheck {
  std::int32_t trans = 0;
  std::string taxState;  // as kept (PRTR:TaxState, clipped)
  rt::Decimal gross, ssWages, mcWages, ssWithheld, mcWithheld, cpp2Withheld, stateWages, federal, sdiWages, sdiWithheld;
  long periodEnd = 0;  // PRTR:PeriodEndDate
  rt::Decimal futaWages;
};
// The employee's unvoided transactions of `year` in their key's order: read once while an
// EmployeeReadOnce lives (every state's year so far, the insurance programs' and the employer's side
// take them), else each time. Reads through PRTR1.
std::vector<EntryYearCheck> entryChecksOfYear(std::uint16_t employee, long year);
// Calls `each` on each of the employee's unvoided transactions in their key's order, PRTR1 holding it,
// with the day that places it in its year and month (its check date, else its period's end).
void forEachPostedCheck(std::uint16_t employee, const std::function<void(long day)>& each);

}  // namespace suite::pay
