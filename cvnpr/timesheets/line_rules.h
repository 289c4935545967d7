// The rules every timesheet line editor shares: the codes and rates a line takes from the employee,
// the state rate tables, the job and its cost code, the job wage rates or the certified classes, the
// union wage tables and the shift differentials; and the completion and checks of a line's
// distribution (job, account and cost code text, control accounts, budget, accrual overcharge).
//
// The routines work on a line record (the PRTIMDET buffer of a line form, or a grid row's line) and
// the timesheet's employee, and read the lookup tables through the calling thread's buffers (JCH, JCC,
// JCW, JCPW, PRUT, PRC, PRSH, PRSW, PRSL, PRS), whose contents they leave changed.
//
//   PRTIMDET_Record& l = PRTD.record();
//   cvnpr::LineRuleSettings s{cvnpr::CertifiedRateSource.load()};
//   cvnpr::ApplyCostCodeDefaults(l, PRE.record(), s);   // a job line's cost code was accepted
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

struct PRTIMDET_Record;
struct PREMP_Record;
struct PROTHER_Record;
struct JCCOST_Record;
struct JCHEADER_Record;

namespace cvnpr {

struct LineRuleSettings {
  // 'J' job wage rates and union tables, 'C' certified class rates; anything else: no prevailing rates.
  char rateSource = 'J';
  // The company suppresses the employee's certified class as a new line's default.
  bool noCertifiedDefault = false;
  // The timesheet records piecework units (job lines paid by unit at one rate).
  bool piecework = false;
  // An other-pay line: its pay type's codes stand for the employee's (ApplyPayTypeCodes), no piecework
  // rate, the type's exemptions after the job's states, and a rate without a rate row left as it was.
  bool otherPay = false;
  const PROTHER_Record* payType = nullptr;   // the line's pay type (null: none or not found)
};

// State rates of the line's codes. When the rate row is found its two rates are copied into the line
// and true is answered; otherwise the line keeps its rates.
bool ApplyWCRates(PRTIMDET_Record& l);
bool ApplyLiabilityRates(PRTIMDET_Record& l);
bool ApplyUnempRates(PRTIMDET_Record& l);

// The codes a new line starts with from its employee: workers compensation and liability with their
// states, the tax and unemployment states, the localities and the fringe table (no rates).
void TakeEmployeeLineCodes(PRTIMDET_Record& l, const PREMP_Record& e);

// "Force WC Code Match" (PRE:WCExempt): a line of such an employee that has a workers compensation
// code keeps the employee's code and state, with their rates (a line whose code was cleared, by its
// pay type or its job, stays without). Lines of other employees are left as they are.
void KeepForcedWCCode(PRTIMDET_Record& l, const PREMP_Record& e);

// The employee of a line that a path other than the line form stores (the grid's write, a job
// timesheet's attach, an import), for KeepForcedWCCode: read into `out` by number, the PRE buffer left
// as it was (opened for the read). False when there is no such employee.
bool ReadLineEmployee(std::uint16_t employee, PREMP_Record& out);

// The workers compensation and liability of a job line: cleared with their rates when the job clears
// them, otherwise the cost code's where it names them (its workers compensation only for an employee
// not exempt).
void ApplyJobWCLiability(PRTIMDET_Record& l, const PREMP_Record& e, const JCCOST_Record& cost,
                         const JCHEADER_Record& job);

// The employee's codes, regular and overtime rates, fringe table, certified class and shift (with the
// shift's rates when the company has shifts). A code without a state rate row gets rates 0.
void ApplyEmployeeCodes(PRTIMDET_Record& l, const PREMP_Record& e, const LineRuleSettings& s);

// The codes and rates of a job line from its job and cost code (nothing when the job has no record of
// that cost code; answers whether it applied). `unit` receives the cost code's unit of measure on a
// piecework timesheet.
bool ApplyCostCodeDefaults(PRTIMDET_Record& l, const PREMP_Record& e, const LineRuleSettings& s,
                           std::string* unit = nullptr);

// Raises the line's rates to the prevailing ones (job wage row or the cost code's union table by
// source 'J', certified class by 'C') where the employee's own rate is lower, and sets the fringe table
// the job wage row or the cost code names. `costUnionTable`: the union table of the line's cost code
// (0 none); `keepPremium`: the job keeps the premium rate from being raised.
void ApplyPrevailingRates(PRTIMDET_Record& l, const PREMP_Record& e, char rateSource, std::uint16_t costUnionTable,
                          bool keepPremium);

// A new line's regular and overtime rates raised to its union table's when the regular rate is lower.
bool ApplyUnionTableRates(PRTIMDET_Record& l);

// The three rates of the line's shift from the employee's rates: amounts added (type 0), a percent
// (type 1), fixed rates (type 2); a shift that is not found gives the employee's rates.
void ApplyShiftRates(PRTIMDET_Record& l, const PREMP_Record& e);

// The rates of the craft (certified class) chosen in the codes dialog, from the employee's rates: by
// source 'J' the job wage row's regular and overtime rates where higher (the employee's otherwise) and
// its fringe table, with the craft cleared the employee's rates and default fringe table; by source 'C'
// the craft's rates where higher than the employee's (the premium rate unless the job keeps it).
void ApplyCraftRates(PRTIMDET_Record& l, const PREMP_Record& e, char rateSource, bool keepPremium);

// Spreads a salary line's amount over its regular, overtime and premium hours: one rate (amount over the
// hours) for all three, each part at two places and the last part with hours taking what remains, so
// the three pay fields sum to the amount. Without hours the regular pay takes the whole amount and the
// other two pay fields are 0 (the rates are left).
void SplitSalaryAmount(PRTIMDET_Record& l);

// ---- distribution text ----------------------------------------------------------------------------

// The 24-character record id of a job's cost code: the job (10), the first `codeLen` characters of
// the code padded to 10, and the 4 characters that follow them (type letter and group).
std::string JobCostRecordID(std::string_view job, std::string_view costCode, int codeLen);
// A typed job id shorter than `idLen` filled on the right with "0" (blank stays blank).
std::string CompleteJobID(std::string_view typed, int idLen);
// A typed account shorter than `totalLen` filled on the right with "0" (blank stays blank).
std::string CompleteAccount(std::string_view typed, int totalLen);
// A typed cost code completed with its type letter: "L" appended to a code of `codeLen` characters
// (a shorter one is first filled with "0"); a last extra character 1, 2, 3, ".", 6, 9 becomes L, M, S,
// E, G, B. Anything else is left as typed.
std::string CompleteCostCode(std::string_view typed, int codeLen);

// The company's control accounts in the order they are compared.
using ControlAccounts = std::array<std::string, 12>;
struct ControlAccountRole {
  const char* role = nullptr;    // "Retention Receivable"; null when the account is no control account
  const char* ledger = nullptr;  // "Accounts Receivable Ledger"
};
ControlAccountRole FindControlAccount(std::string_view account, const ControlAccounts& accounts);
// The warning text shown for a control account.
std::string ControlAccountText(const ControlAccountRole& r);

// Whether the line (kind, account, cost code) charges the accrual whose pay account and cost code are
// given (a blank account or code never matches).
bool ChargesAccrual(std::string_view detailType, std::string_view account, std::string_view costCode,
                    std::string_view accrualAccount, std::string_view accrualCostCode);
// Whether hours exceed what is accrued in hours: only when something is accrued ("H" type, not 0).
bool AccrualOvercharged(const rt::Decimal& accrued, std::string_view accrualType, const rt::Decimal& hours);
// A number without trailing zeros: 40, 12.5.
std::string PlainNumber(const rt::Decimal& v);
// Whether cost to date plus `pay` goes over a budget that is not 0.
bool OverBudget(const rt::Decimal& budget, const rt::Decimal& costToDate, const rt::Decimal& pay);

}  // namespace cvnpr
