// The payroll setup's code dictionaries and posting settings: workers compensation and liability codes
// with their rates per state, deductions and employer accruals, certified craft codes, other pay types,
// shift differentials, pay packages, localities, the posting accounts with the accrual distribution
// lookup, and the payables settings of the federal payments. Lists and forms take GLOBALREQUEST and
// answer GLOBALRESPONSE as every window does; the lists are the pickers of their codes (request 4,
// the chosen row left in the table's buffer).
#pragma once

#include <cstdint>
#include <string>

void BrowsePRWC();             // workers compensation codes, edited in place
void BrowsePRLiab();           // general liability codes, edited in place
void UpdatePRStWC();           // one workers compensation rate row of the state in PRS
void UpdatePRStLiab();         // one liability rate row of the state in PRS
void BrowsePRWCState();        // every workers compensation rate row (read only)
void BrowsePRLBState();        // every liability rate row (read only)
void IncreaseStateWC();        // raises or lowers every workers compensation rate of the state in PRS
void IncreaseStateLB();        // the same for the liability rates
void UpdatePRDed();            // one deduction or employer accrual
void BrowsePRDed();            // the deductions; a deduction employees hold is not deleted
void DisplayEmpQ();            // the employees the deduction list found
void BrowsePRCert();           // certified craft codes
void UpdatePRCert();
void BrowsePROther();          // other pay types (the built-in ones are kept present)
void UpdatePROther();
void EnsureBuiltInOtherPayTypes();
void BrowsePRShift();          // shift differentials
void UpdatePRShift();
void BrowsePRPayPak();         // pay packages
void UpdatePRPayPak();         // one package with its items
void UpdatePRPayItm();         // one item of the package in PRPP
void UpdatePRLocal();          // one locality of the state in PRS
void UpdateLocalLine();        // one of its lines besides its brackets (from its "Other Lines...")
void BrowsePRLocal();          // the locality picker
void UpdatePRAccounts();       // the company's payroll posting accounts
void OfficeLookupPR();         // the accrual distribution lookup (DistributionLookupKind/Value)
void APInvoiceSetup();         // the payables settings of the federal payments (the SYS buffer)
void SelectAPBatchPR();        // payables invoice batches with their unposted invoice counts

// The distribution lookup's state, one per process: the choices offered ('O' distribute or an account,
// 'F' also a job cost code, 'P' an account only, 'p' a job cost code only) and the value handed in and back.
extern char DistributionLookupKind;
extern std::string DistributionLookupValue;

namespace cvnpr {

// ---- rules the windows apply, kept apart so they can be checked on their own ------------------------

// A rate raised (increase) or lowered by pct per cent of itself: current + (pct * current) / 100.
double ChangedRate(double current, double pct, bool increase);

// A certified craft's rates after the regular rate was entered: a zero overtime rate becomes 1.5 times
// it, a zero premium rate twice it.
void CraftDefaults(double regular, double& overtime, double& premium);
// An overtime or premium rate typed as a multiplier in tenths (0.01 < value < 1): regular * value * 10.
double CraftMultiplier(double regular, double typed);

// A shift's effect on the three hourly rates (type 0 adds the amounts, 1 raises by the percentage, 2
// replaces them; under 0 and 1 a zero rate stays zero).
struct HourlyRates {
  double regular = 0, overtime = 0, premium = 0;
};
HourlyRates ApplyShift(int type, const HourlyRates& rates, const HourlyRates& amounts, double percent);

// The "Rate" column of a pay item: "12.500 per Day", "1,250.000 per Week"; "None" for a rate of 0.
std::string PayItemRateText(double rate, const std::string& unit);

// A distribution as text: "Distribute", an account, or a cost code (padded to COSTCODELEN) and a
// cost type letter (L M S E G B).
struct Distribution {
  char type = 'D';          // 'D' distribute, 'G' an account, 'J' a job cost code
  std::string code;         // the account or the cost code
  char costType = 'L';
};
Distribution ReadDistribution(const std::string& value);
std::string WriteDistribution(const Distribution& d);

// The W-2 box 12 list: the code stored for a list entry ("DD Health Coverage" -> "DD", "None" -> "")
// and the entry shown for a stored code.
std::string Box12CodeOf(const std::string& entry);
std::string Box12EntryOf(const std::string& code);

// The highest deduction number: the timesheet, fringe and union lines that name a deduction hold its
// number in one byte.
inline constexpr int kMaxDeductionNumber = 255;

// The unposted payables invoices of a batch (APINVB by its batch number text).
std::uint32_t CountBatchInvoices(std::uint16_t batch);

// The menu's way to the payables settings of the federal payments: reads the company record, runs
// APInvoiceSetup on it and stores it (a failed write is reported).
void EditCompanyAPInvoiceSettings();

// Adds the demo company's codes, deductions, other pay, shifts, pay package, localities, jobs and
// posting accounts (rows already there stay); false when a row cannot be added.
bool FillDemoCodes();

// A bank routing number as the banks number them: nine digits whose weighted sum (3, 7, 1 repeated)
// is a multiple of ten. The payroll accounts form refuses any other.
bool ValidAbaRouting(const std::string& routing);

// Audit areas.
inline constexpr const char* kDeductionLogArea = "Setup Payroll Standard Deductions";
inline constexpr const char* kCertifiedLogArea = "PR Certified Codes";
inline constexpr const char* kOtherPayLogArea = "Setup Payroll Other Pay Types";
inline constexpr const char* kShiftLogArea = "Setup Payroll Postings & Paychecks";
inline constexpr const char* kAccountsLogArea = "Setup Payroll Accounts & Accruals";

}  // namespace cvnpr
