// Payroll setup tables: states and provinces, localities, withholding tables, deduction
// definitions, the code tables of the employee form, unions, fringes and insurance plans.
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// A row is a US state or a Canadian province, told apart by the code only (a province is one of the 13
// pairs of "ABBCMBNBNLNTNSNUONPEQCSKYT"). Rates are percentages. TaxedBox12Codes: the W-2 box 12 codes
// (blank-separated, "D E") of the elective deferrals the state taxes although their deduction is exempt
// from state tax (Pennsylvania's 401(k) and 403(b) deferrals are compensation); blank for none.
// CarriedYear: the year of the program's carried figures the state's tables and amounts were last taken
// from (a new company, a state added, the state update); 0 when not known (a company from before).
// Where the employee lives in one state and works in another (platform/gross/residence.h), the state's
// published rules, carried with its figures: Reciprocal, the states whose residents it does not
// withhold from under its reciprocal agreements once the employee's certificate of nonresidence is on
// file (blank-separated codes, "IA KY MI WI"; "*" every other state), NonresidentForm that
// certificate's name ("IL-W-5-NR"); ResidentWages, what it withholds from its own residents' wages
// earned in another state: blank only the wages earned in it, "C" its tax on all the wages less the
// other state's withholding on them, "A" its tax on all the wages, "O" its tax on all the wages but
// those another state withholds on; ResidentWagesSpared, the work states whose own withholding on those
// wages spares them the state's, whatever its ResidentWages rule (blank-separated codes, "MN").
// The employee's unemployment contribution (UnempEmployeeRate) is figured within UnempWageLimitE, or on
// all his wages where UnempNoLimitE is 1 (a state's own rule: Pennsylvania's); UnempBox14 is the label
// of the year's contributions on the W-2's box 14 ("UI/WF/SWF", New Jersey's; blank: not printed).
// UnempOtherStates, the state's rule for its unemployment wage base (the employer's, and the worker's
// where it takes one): "Y" the base counts the wages the employer paid the employee earlier in the year
// under another state's unemployment law (the taxable wages reported there), "N" only the wages paid
// in the state; blank: not set on the row (a row from before the rule was kept), which posting reads
// as the program's carried rule of the state and the check's year (platform/gross/employer.h).
// UnempRuleKept (the project's own): the year of the carried figures whose rule for the unemployment
// wage base the clerk was asked about and kept the row's own instead (State Setup's update asks once a
// year); 0: never asked, or the carried rule taken.
#define PRSTATE_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(StateID, STRING(2)) \
  FIELD(StateName, STRING(20)) \
  FIELD(TaxID, STRING(15)) \
  FIELD(WithholdingAccount, STRING(12)) \
  FIELD(Tax, BYTE) \
  FIELD(Rounding, BYTE) \
  FIELD(TaxBase, STRING(1)) \
  FIELD(Cumulative, BYTE) \
  FIELD(StandardDed, STRING(1)) \
  FIELD(Exemptions, STRING(1)) \
  FIELD(DeductFICA, BYTE) \
  FIELD(DeductFederal, BYTE) \
  FIELD(AnnualFedLimit, USHORT) \
  FIELD(SDIType, BYTE) \
  FIELD(SDIAccount, STRING(12)) \
  FIELD(SDIWageLimit, DECIMAL(15, 2)) \
  FIELD(SDIRate, DECIMAL(7, 4)) \
  FIELD(SDIEmplrRate, DECIMAL(7, 4)) \
  FIELD(UnempEmployerAcct, STRING(12)) \
  FIELD(UnemEmployeeAcct, STRING(12)) \
  FIELD(UnempEmployerRate, REAL) \
  FIELD(UnempEmployeeRate, REAL) \
  FIELD(UnempWageLimit, DECIMAL(15, 2)) \
  FIELD(UnempWageLimitE, DECIMAL(15, 2)) \
  FIELD(WCEmployerAcct, STRING(12)) \
  FIELD(WCEmployeeAcct, STRING(12)) \
  FIELD(WCBase, BYTE) \
  FIELD(WCWageLimit, DECIMAL(15, 2)) \
  FIELD(WCPayPeriodLimit, DECIMAL(15, 2)) \
  FIELD(LBEmployerAcct, STRING(12)) \
  FIELD(LBEmployeeAcct, STRING(12)) \
  FIELD(LBBase, BYTE) \
  FIELD(LBWageLimit, DECIMAL(15, 2)) \
  FIELD(LBPayPeriodLimit, DECIMAL(7, 2)) \
  FIELD(FICADeductLimit, DECIMAL(7, 0)) \
  FIELD(TaxVendorID, ULONG) \
  FIELD(WCVendorID, ULONG) \
  FIELD(LBVendorID, ULONG) \
  FIELD(UnempVendorID, ULONG) \
  FIELD(SDIVendorID, ULONG) \
  FIELD(TaxBatch, USHORT) \
  FIELD(WCBatch, USHORT) \
  FIELD(LBBatch, USHORT) \
  FIELD(UnempBatch, USHORT) \
  FIELD(SDIBatch, USHORT) \
  FIELD(TaxCreateNew, BYTE) \
  FIELD(WCCreateNew, BYTE) \
  FIELD(LBCreateNew, BYTE) \
  FIELD(UnempCreateNew, BYTE) \
  FIELD(SDICreateNew, BYTE) \
  FIELD(FUTACredit, DECIMAL(5, 2)) \
  FIELD(AddWCEmployerAcct, STRING(12)) \
  FIELD(AddWCEmployeeAcct, STRING(12)) \
  FIELD(AddWCEmployerRate, REAL) \
  FIELD(AddWCEmployeeRate, REAL) \
  FIELD(AddWCDed, BYTE) \
  FIELD(WCDeduction, BYTE) \
  FIELD(LBDeduction, BYTE) \
  FIELD(UnempDed, BYTE) \
  FIELD(WCModFactor, DECIMAL(7, 3)) \
  FIELD(LBModFactor, DECIMAL(7, 3)) \
  FIELD(WTDEmplrUnemp, REAL) \
  FIELD(WTDEmpleUnemp, REAL) \
  FIELD(WTDEmplrWC, REAL) \
  FIELD(WTDEmpleWC, REAL) \
  FIELD(WTDEmplrLiab, REAL) \
  FIELD(WTDEmpleLiab, REAL) \
  FIELD(WTDTax, REAL) \
  FIELD(WTDSDIAmount, DECIMAL(15, 2)) \
  FIELD(WTDAddWCDed, DECIMAL(15, 2)) \
  FIELD(WTDAddWCAccr, DECIMAL(15, 2)) \
  FIELD(SalesTaxRate, REAL) \
  FIELD(SalesTaxMinimum, DECIMAL(15, 2)) \
  FIELD(SalesTaxMaximum, DECIMAL(15, 2)) \
  FIELD(TaxedBox12Codes, STRING(12)) \
  FIELD(CarriedYear, USHORT) \
  FIELD(Reciprocal, STRING(60)) \
  FIELD(NonresidentForm, STRING(12)) \
  FIELD(ResidentWages, STRING(1)) \
  FIELD(ResidentWagesSpared, STRING(60)) \
  FIELD(UnempNoLimitE, BYTE) \
  FIELD(UnempBox14, STRING(12)) \
  FIELD(UnempOtherStates, STRING(1)) \
  FIELD(UnempRuleKept, USHORT) \
  KEY(KEYSTATEID, UNIQUE | PRIMARY, StateID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRSTATE, PRS, "PRState", PRSTATE_TABLE)

// The rate rows of a workers compensation code (PRSTWC) or a general liability code (PRSTLIAB) in one
// state: percentages, or an amount per hour when the state's method is 3.
#define PRSTWC_TABLE(FIELD, KEY) \
  FIELD(RecordID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(WCID, STRING(8)) \
  FIELD(StateWCCode, STRING(20)) \
  FIELD(EmployerRate, REAL) \
  FIELD(EmployeeRate, REAL) \
  KEY(KEYSTATEWCID, UNIQUE | PRIMARY, StateID, WCID) \
  KEY(KEYSTATEID, DUP, StateID) \
  KEY(KEYWCID, DUP, WCID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRSTWC, PRSW, "PRStWC", PRSTWC_TABLE)

#define PRSTLIAB_TABLE(FIELD, KEY) \
  FIELD(RecordID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(LBID, STRING(8)) \
  FIELD(StateLBCode, STRING(20)) \
  FIELD(EmployerRate, REAL) \
  FIELD(EmployeeRate, REAL) \
  KEY(KEYSTATELBID, UNIQUE | PRIMARY, StateID, LBID) \
  KEY(KEYSTATEID, DUP, StateID) \
  KEY(KEYLBID, DUP, LBID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRSTLIAB, PRSL, "PRStLiab", PRSTLIAB_TABLE)

// A local income tax of one state. TaxBase 'G' gross pay, 'F' federal tax, 'S' state tax, 'E' the
// wages less the exemptions its state let off them on the check (Indiana's counties); TaxType 1
// city, 2 county, 3 school district, 0 other; TaxCreateNew 0 add a line item, 1 a new invoice. Its
// withholding schedule is the PRTAXITM lines with its LocalID and TableID 0.
// ExemptionAmount, DeductionAmount, DeductionMarried (the project's own): the annual amount each
// exemption of the employee's locality certificate lets off the wages (Michigan's cities 600), and the
// annual deduction allowance let off them (a married employee's where DeductionMarried is not 0: New
// York City's 5,000 and 5,500); 0: none. CarriedYear (the project's own): the year of the program's
// carried figures the locality was last taken from (a new company, State Setup's "Carried...", the
// state's update); 0 for the clerk's own, or when not known (a company from before). PublishedCode (the
// project's own): the code the locality's state publishes it by, kept as printed (leading zeros too):
// Pennsylvania's 6-digit PSD code, Ohio's school district number; blank: none.
#define PRLOCAL_TABLE(FIELD, KEY) \
  FIELD(Unused1, FILLER(4)) \
  FIELD(LocalID, STRING(5)) \
  FIELD(StateID, STRING(2)) \
  FIELD(LocalName, STRING(20)) \
  FIELD(TaxID, STRING(15)) \
  FIELD(WithholdingAccount, STRING(12)) \
  FIELD(TaxBase, STRING(1)) \
  FIELD(Cumulative, BYTE) \
  FIELD(WTDTax, DECIMAL(15, 2)) \
  FIELD(NoStateTax, BYTE) \
  FIELD(TaxVendorID, ULONG) \
  FIELD(TaxBatch, USHORT) \
  FIELD(TaxCreateNew, BYTE) \
  FIELD(TaxType, BYTE) \
  FIELD(ExemptionAmount, DECIMAL(15, 2)) \
  FIELD(DeductionAmount, DECIMAL(15, 2)) \
  FIELD(DeductionMarried, DECIMAL(15, 2)) \
  FIELD(CarriedYear, USHORT) \
  FIELD(PublishedCode, STRING(10)) \
  KEY(KEYLOCALID, UNIQUE | PRIMARY, LocalID) \
  KEY(KEYSTATEID, DUP, StateID)
CVN_TABLE(PRLOCAL, PRLO, "PRLocal", PRLOCAL_TABLE)

// Table numbers are handed out by the auto-number of KEYTABLEID; the key admits duplicates because
// rows numbered 0 (tables still waiting for a number) can exist side by side.
// AllowanceCreditWages and AllowanceWageLimit (the project's own, Oregon's formula): the annual wages up
// to which one allowance's credit (Exemption1) is added to the tax, and above which the allowances
// count nothing; 0 each: not used.
// EffectiveDate (the project's own): the first day the table's figures are in force, 0 for none (in
// force from the start). The rows of one owner (StateID) and one name (TableName) are the editions of
// one table; a check is figured by the edition in force on its date (platform/gross/brackets.h).
// EffectiveBy (the project's own): what the edition's day is counted by: 0 the check's date, 1 the first
// day of the check's pay period (an edition "for pay periods beginning on or after" its day).
#define PRTAXTBL_TABLE(FIELD, KEY) \
  FIELD(TableID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(TableName, STRING(30)) \
  FIELD(FederalMaritalStatus, STRING(1)) \
  FIELD(StDedAmt, DECIMAL(15, 2)) \
  FIELD(StDedMin, DECIMAL(15, 2)) \
  FIELD(StDedMax, DECIMAL(15, 2)) \
  FIELD(AdditiveAmount, DECIMAL(15, 2)) \
  FIELD(StDedRate, REAL) \
  FIELD(StdTaxCredit, DECIMAL(15, 2)) \
  FIELD(Exemption1, DECIMAL(15, 2)) \
  FIELD(Exemption2, DECIMAL(15, 2)) \
  FIELD(Exemption3, DECIMAL(15, 2)) \
  FIELD(GAMinimum1, DECIMAL(15, 2)) \
  FIELD(GAMinimum2, DECIMAL(15, 2)) \
  FIELD(GAMinimum3, DECIMAL(15, 2)) \
  FIELD(GAPercent1, DECIMAL(5, 2)) \
  FIELD(GAPercent2, DECIMAL(5, 2)) \
  FIELD(GAPercent3, DECIMAL(5, 2)) \
  FIELD(GAAdd1, DECIMAL(7, 4)) \
  FIELD(GAAdd2, DECIMAL(7, 4)) \
  FIELD(GAAdd3, DECIMAL(7, 4)) \
  FIELD(TSMinimum1, DECIMAL(15, 2)) \
  FIELD(TSMinimum2, DECIMAL(15, 2)) \
  FIELD(TSMinimum3, DECIMAL(15, 2)) \
  FIELD(TSSurcharge1, DECIMAL(5, 2)) \
  FIELD(TSSurcharge2, DECIMAL(5, 2)) \
  FIELD(TSSurcharge3, DECIMAL(5, 2)) \
  FIELD(AddTableMaximum, DECIMAL(15, 2)) \
  FIELD(AddPercentOverMax, DECIMAL(5, 2)) \
  FIELD(CTFilingStatus, STRING(1)) \
  FIELD(Unused1, FILLER(8)) \
  FIELD(AllowanceCreditWages, DECIMAL(15, 2)) \
  FIELD(AllowanceWageLimit, DECIMAL(15, 2)) \
  FIELD(EffectiveDate, DATE) \
  FIELD(EffectiveBy, BYTE) \
  KEY(KEYTABLEID, DUP | AUTO, TableID) \
  KEY(KEYSTATEID, DUP, StateID)
CVN_TABLE(PRTAXTBL, PRTT, "PRTaxTbl", PRTAXTBL_TABLE)

// The lines of withholding tables (Type 0 bracket, 1 exemption, 2 personal tax credit, 3 phase-out
// add-back, 4 benefit recapture: the last four Connecticut's, an amount or decimal in Rate) and of
// localities (TableID 0, LocalID set). A new line's Type is primed from DECIMALVARIABLE.
// BaseTax (the project's own): a bracket's published tax on its minimum, the "$X" of a table's "$X plus
// Y % of the excess over $M"; 0: the tax is summed from the lines below (brackets.h).
#define PRTAXITM_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TableID, USHORT) \
  FIELD(LocalID, STRING(5)) \
  FIELD(Minimum, DECIMAL(9, 0)) \
  FIELD(Rate, REAL) \
  FIELD(Type, BYTE) \
  FIELD(Amount, DECIMAL(7, 2)) \
  FIELD(Unused1, FILLER(8)) \
  FIELD(BaseTax, DECIMAL(11, 2)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTABLEID, DUP, TableID, Minimum) \
  KEY(KEYLOCALID, DUP, LocalID, Minimum)
CVN_TABLE(PRTAXITM, PRTI, "PRTaxItm", PRTAXITM_TABLE)

// A deduction (SeparateAPLineItems 0) or an employer accrual (1), 43 fields in stored order; the
// UnusedNN fields are kept as they are. Type is the text of the choice ("Flat Amount", "Percent of
// Gross", "Percent of Net", "Amount per Hour"); LimitBase "Gross" or "Deduction"; MatchLimitBase 0
// percent of gross, 1 dollars; the CreateNew bytes 0 add a line item, 1 a new invoice. The number is
// typed by the user (1 to 255: what every caller's field holds).
#define PRDED_TABLE(FIELD, KEY) \
  FIELD(DedNumber, USHORT) \
  FIELD(Description, STRING(25)) \
  FIELD(Abbreviation, STRING(6)) \
  FIELD(GLAccount, STRING(12)) \
  FIELD(Type, STRING(16)) \
  FIELD(Limit, DECIMAL(15, 2)) \
  FIELD(LimitBase, STRING(10)) \
  FIELD(ExemptFedTax, BYTE) \
  FIELD(ExemptSS, BYTE) \
  FIELD(ExemptMC, BYTE) \
  FIELD(ExemptFedUnemp, BYTE) \
  FIELD(ExemptStateTax, BYTE) \
  FIELD(ExemptStateUnemp, BYTE) \
  FIELD(ExemptWorkComp, BYTE) \
  FIELD(ExemptLiability, BYTE) \
  FIELD(ExemptLocalTax, BYTE) \
  FIELD(ExemptDisability, BYTE) \
  FIELD(Unused18, FILLER(1)) \
  FIELD(Unused19, FILLER(1)) \
  FIELD(CertPRAssessment, BYTE) \
  FIELD(DirectDeposit, BYTE) \
  FIELD(EmployerMatch, BYTE) \
  FIELD(Unused23, FILLER(1)) \
  FIELD(MatchLimit, REAL) \
  FIELD(MatchLimitBase, BYTE) \
  FIELD(Unused26, FILLER(1)) \
  FIELD(Unused27, FILLER(1)) \
  FIELD(Unused28, FILLER(1)) \
  FIELD(MatchGLAccount, STRING(12)) \
  FIELD(Unused30, FILLER(1)) \
  FIELD(Unused31, FILLER(1)) \
  FIELD(Box12Code, STRING(2)) \
  FIELD(ReduceLimit, BYTE) \
  FIELD(Section125, BYTE) \
  FIELD(MatchPercent, DECIMAL(5, 1)) \
  FIELD(VendorID, ULONG) \
  FIELD(APBatchID, USHORT) \
  FIELD(APCreateNew, BYTE) \
  FIELD(MatchVendorID, ULONG) \
  FIELD(MatchAPBatchID, USHORT) \
  FIELD(MatchAPCreateNew, BYTE) \
  FIELD(Unused42, FILLER(1)) \
  FIELD(SeparateAPLineItems, BYTE) \
  KEY(KEYDEDNUMBER, UNIQUE | PRIMARY, DedNumber)
CVN_TABLE(PRDED, PRD, "PRDed", PRDED_TABLE)

#define PRWC_TABLE(FIELD, KEY) \
  FIELD(RecordID, USHORT) \
  FIELD(WCID, STRING(8)) \
  FIELD(Description, STRING(30)) \
  KEY(KEYWCID, UNIQUE | PRIMARY, WCID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRWC, PRWC, "PRWC", PRWC_TABLE)

#define PRLIAB_TABLE(FIELD, KEY) \
  FIELD(RecordID, USHORT) \
  FIELD(LBID, STRING(8)) \
  FIELD(Description, STRING(30)) \
  KEY(KEYLBID, UNIQUE | PRIMARY, LBID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRLIAB, PRL, "PRLiab", PRLIAB_TABLE)

// A certified payroll craft with its default hourly rates for timesheet entry.
#define PRCERT_TABLE(FIELD, KEY) \
  FIELD(RecordID, USHORT) \
  FIELD(CertifiedID, STRING(8)) \
  FIELD(Description, STRING(30)) \
  FIELD(RegularRate, REAL) \
  FIELD(OvertimeRate, REAL) \
  FIELD(PremiumRate, REAL) \
  KEY(KEYCERTIFIEDID, UNIQUE | PRIMARY, CertifiedID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRCERT, PRC, "PRCert", PRCERT_TABLE)

// A shift differential. Type 0 adds the amounts to the regular, overtime and premium rates, 1 raises
// the rates by Percent (10 is ten per cent), 2 puts the amounts in place of the rates.
#define PRSHIFT_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(ShiftID, STRING(5)) \
  FIELD(Description, STRING(50)) \
  FIELD(Type, BYTE) \
  FIELD(RegularAmount, DECIMAL(7, 2)) \
  FIELD(OvertimeAmount, DECIMAL(7, 2)) \
  FIELD(PremiumAmount, DECIMAL(7, 2)) \
  FIELD(Percent, REAL) \
  KEY(KEYSHIFTID, UNIQUE | PRIMARY, ShiftID) \
  KEY(KEYRECORDID, DUP | AUTO, RecordID)
CVN_TABLE(PRSHIFT, PRSH, "PRShift", PRSHIFT_TABLE)

// A pay package and its items (PRPI:PayPakID = PRPP:RecordID; the items go with the package). An
// item pays salary (PayType 0) or an other pay type (its PRO:RecordID) per UnitName ("Hour", "Day",
// "Week", "Mile"); DetailType "G/L Account" or "Job"; CostCode is a distribution text.
#define PRPAYPAK_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Description, STRING(50)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(PRPAYPAK, PRPP, "PRPayPak", PRPAYPAK_TABLE)

#define PRPAYITM_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(PayPakID, ULONG) \
  FIELD(Description, STRING(50)) \
  FIELD(Rate, REAL) \
  FIELD(UnitName, STRING(8)) \
  FIELD(Unused6, FILLER(1)) \
  FIELD(PayType, ULONG) \
  FIELD(DetailType, STRING(11)) \
  FIELD(GLAccount, STRING(12)) \
  FIELD(JobID, STRING(10)) \
  FIELD(CostCode, STRING(14)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYPAYPAKID, DUP, PayPakID)
CVN_TABLE(PRPAYITM, PRPI, "PRPayItm", PRPAYITM_TABLE)

// An other pay type. TimesheetType 3 taxable, 4 non-taxable other pay; the Exempt flags 1 = exempt;
// the codes and states are timesheet entry's defaults (blank for none); SpecialType "N", "C" or "S".
#define PROTHER_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Description, STRING(40)) \
  FIELD(GLAccount, STRING(12)) \
  FIELD(TimesheetType, BYTE) \
  FIELD(ExemptFedTax, BYTE) \
  FIELD(ExemptStateTax, BYTE) \
  FIELD(ExemptLocalTax, BYTE) \
  FIELD(ExemptSDI, BYTE) \
  FIELD(ExemptFUTA, BYTE) \
  FIELD(ExemptSUTA, BYTE) \
  FIELD(ExemptWComp, BYTE) \
  FIELD(ExemptLiability, BYTE) \
  FIELD(ExemptSocialSecurity, BYTE) \
  FIELD(ExemptMedicare, BYTE) \
  FIELD(WCompCode, STRING(8)) \
  FIELD(LiabCode, STRING(8)) \
  FIELD(TaxState, STRING(2)) \
  FIELD(UnempState, STRING(2)) \
  FIELD(Locality1, STRING(5)) \
  FIELD(Locality2, STRING(5)) \
  FIELD(CertID, STRING(8)) \
  FIELD(FringeTable, USHORT) \
  FIELD(WCState, STRING(2)) \
  FIELD(LBState, STRING(2)) \
  FIELD(NoFringes, BYTE) \
  FIELD(NoDeductions, BYTE) \
  FIELD(Tips, BYTE) \
  FIELD(Unused28, FILLER(1)) \
  FIELD(SpecialType, STRING(1)) \
  FIELD(NoVacation, BYTE) \
  FIELD(NoSickPay, BYTE) \
  FIELD(NoPension, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYDESCRIPTION, DUP, Description)
CVN_TABLE(PROTHER, PRO, "PROther", PROTHER_TABLE)

// The fringe benefit dictionary. PaidBy "Employer" or "Employee"; the two weekly limits are the
// defaults of a new fringe line.
#define PRFRINGE_TABLE(FIELD, KEY) \
  FIELD(FringeID, ULONG) \
  FIELD(PaidBy, STRING(8)) \
  FIELD(PaidToEmployee, BYTE) \
  FIELD(Description, STRING(20)) \
  FIELD(Account, STRING(12)) \
  FIELD(Taxable, BYTE) \
  FIELD(WorkersComp, BYTE) \
  FIELD(Unused47, FILLER(8)) \
  FIELD(DedNumber, BYTE) \
  FIELD(CheckStub, BYTE) \
  FIELD(Abbreviation, STRING(6)) \
  FIELD(WeeklyHourLimit, DECIMAL(5, 2)) \
  FIELD(WeeklyDollarLimit, DECIMAL(7, 2)) \
  KEY(KEYFRINGEID, UNIQUE | PRIMARY | AUTO, FringeID)
CVN_TABLE(PRFRINGE, PRF, "PRFringe", PRFRINGE_TABLE)

// A union (338 bytes). The two fillers are other modules' fields: a changed row keeps their bytes.
#define PRUNHD_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(UnionID, USHORT) \
  FIELD(Description, STRING(30)) \
  FIELD(Address1, STRING(40)) \
  FIELD(Address2, STRING(40)) \
  FIELD(City, STRING(20)) \
  FIELD(State, STRING(2)) \
  FIELD(Zip, STRING(10)) \
  FIELD(Unused148, FILLER(60)) \
  FIELD(Phone, STRING(20)) \
  FIELD(Fax, STRING(20)) \
  FIELD(Contact, STRING(30)) \
  FIELD(Unused278, FILLER(60)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYUNIONID, UNIQUE, UnionID)
CVN_TABLE(PRUNHD, PRUH, "PRUnHd", PRUNHD_TABLE)

// A wage table (85 bytes): a union's table, or a job fringe table of a job and certified craft.
// UnionID is the owning union's number written as text, left-aligned (blank on a job fringe table);
// TableID is unique over all unions.
#define PRUNTABL_TABLE(FIELD, KEY) \
  FIELD(UnionID, STRING(10)) \
  FIELD(TableID, USHORT) \
  FIELD(Description, STRING(30)) \
  FIELD(RegularRate, REAL) \
  FIELD(OvertimeRate, REAL) \
  FIELD(PremiumRate, REAL) \
  FIELD(JobID, STRING(10)) \
  FIELD(CertifiedCraft, STRING(8)) \
  FIELD(Unused84, FILLER(1)) \
  KEY(KEYTABLEID, UNIQUE | PRIMARY | AUTO, TableID) \
  KEY(KEYUNIONID, DUP, UnionID) \
  KEY(KEYJOBCERT, DUP, JobID, CertifiedCraft)
CVN_TABLE(PRUNTABL, PRUT, "PRUnTabl", PRUNTABL_TABLE)

// A fringe line of a wage table (94 bytes). Type: "W" hours worked, "H" hours paid, "F" flat amount,
// "P" percent of gross ("H" and "F" carry no overtime or premium rate). PaidBy "Employer" or
// "Employee". FringeID and DedNumber are one byte although the numbers they name are wider.
#define PRUNDET_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TableID, USHORT) \
  FIELD(FringeID, BYTE) \
  FIELD(Type, STRING(1)) \
  FIELD(Rate, REAL) \
  FIELD(OvertimeRate, REAL) \
  FIELD(PremiumRate, REAL) \
  FIELD(PaidBy, STRING(8)) \
  FIELD(PaidToEmployee, BYTE) \
  FIELD(Taxable, BYTE) \
  FIELD(WorkersComp, BYTE) \
  FIELD(Unused43, FILLER(1)) \
  FIELD(DedNumber, BYTE) \
  FIELD(WeeklyHourLimit, DECIMAL(5, 2)) \
  FIELD(WeeklyDollarLimit, DECIMAL(7, 2)) \
  FIELD(Unused52, FILLER(36)) \
  FIELD(VendorID, ULONG) \
  FIELD(APBatchID, USHORT) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTABLEID, DUP, TableID)
CVN_TABLE(PRUNDET, PRUD, "PRUnDet", PRUNDET_TABLE)

// A union transaction: a fringe amount of a paycheck by wage table and fringe (82 bytes).
// Beware the names: UnionID holds a wage table number (PRUT:TableID), and FringeID holds the fringe
// number as text.
#define PRUNTRAN_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TransID, ULONG) \
  FIELD(CertifiedCraft, STRING(8)) \
  FIELD(UnionID, USHORT) \
  FIELD(EmployeeID, USHORT) \
  FIELD(FringeID, STRING(5)) \
  FIELD(PostingDate, DATE) \
  FIELD(RegularHours, DECIMAL(5, 2)) \
  FIELD(RegularRate, REAL) \
  FIELD(OvertimeHours, DECIMAL(5, 2)) \
  FIELD(OvertimeRate, REAL) \
  FIELD(PremiumHours, DECIMAL(5, 2)) \
  FIELD(PremiumRate, REAL) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(PaidBy, STRING(8)) \
  FIELD(Unused78, FILLER(1)) \
  FIELD(Taxable, BYTE) \
  FIELD(DedNumber, BYTE) \
  FIELD(Unused81, FILLER(1)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTRANSID, DUP, TransID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYDATE, DUP, PostingDate) \
  KEY(KEYTRANSUNIONFRINGE, DUP, TransID, UnionID, FringeID)
CVN_TABLE(PRUNTRAN, PRUNTR, "PRUnTran", PRUNTRAN_TABLE, data::kPayTable)

// The health coverage forms' providers: every row but record 1 is an issuer or other coverage provider
// an employee points to (PRE:InsurancePlanID); record 1 is the employer's own transmittal data (the
// designated government entity, the contact, the certifications and the monthly counts and marks;
// the three monthly strings hold January..December in positions 1-12 and "All 12 Months" in 13;
// PlanStartMonth, 1 to 12, the month the plan year of the employer's health plan begins, 0 not given).
#define PRINSURE_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Unused4, FILLER(1)) \
  FIELD(ProviderName, STRING(50)) \
  FIELD(ProviderEIN, STRING(10)) \
  FIELD(ProviderPhone, STRING(14)) \
  FIELD(ProviderAddress, STRING(60)) \
  FIELD(ProviderCity, STRING(30)) \
  FIELD(ProviderState, STRING(2)) \
  FIELD(ProviderZip, STRING(10)) \
  FIELD(ProviderCountry, STRING(30)) \
  FIELD(DGEName, STRING(50)) \
  FIELD(DGEEIN, STRING(10)) \
  FIELD(DGEAddress, STRING(60)) \
  FIELD(DGECity, STRING(30)) \
  FIELD(DGEState, STRING(2)) \
  FIELD(DGECountry, STRING(20)) \
  FIELD(DGEZip, STRING(10)) \
  FIELD(DGEContact, STRING(30)) \
  FIELD(DGEPhone, STRING(14)) \
  FIELD(Unused437, FILLER(30)) \
  FIELD(InsuranceContact, STRING(30)) \
  FIELD(AuthoritativeTransmittal, BYTE) \
  FIELD(TotalAleForms, USHORT) \
  FIELD(AggregatedGroup, BYTE) \
  FIELD(CertificationOfEligibilityA, BYTE) \
  FIELD(CertificationOfEligibilityB, BYTE) \
  FIELD(CertificationOfEligibilityC, BYTE) \
  FIELD(CertificationOfEligibilityD, BYTE) \
  FIELD(MinimumOfferMonths, STRING(13)) \
  FIELD(EmployeeCountJan, USHORT) \
  FIELD(EmployeeCountFeb, USHORT) \
  FIELD(EmployeeCountMar, USHORT) \
  FIELD(EmployeeCountApr, USHORT) \
  FIELD(EmployeeCountMay, USHORT) \
  FIELD(EmployeeCountJun, USHORT) \
  FIELD(EmployeeCountJul, USHORT) \
  FIELD(EmployeeCountAug, USHORT) \
  FIELD(EmployeeCountSep, USHORT) \
  FIELD(EmployeeCountOct, USHORT) \
  FIELD(EmployeeCountNov, USHORT) \
  FIELD(EmployeeCountDec, USHORT) \
  FIELD(FullTimeCountAll, USHORT) \
  FIELD(FullTimeCountJan, USHORT) \
  FIELD(FullTimeCountFeb, USHORT) \
  FIELD(FullTimeCountMar, USHORT) \
  FIELD(FullTimeCountApr, USHORT) \
  FIELD(FullTimeCountMay, USHORT) \
  FIELD(FullTimeCountJun, USHORT) \
  FIELD(FullTimeCountJul, USHORT) \
  FIELD(FullTimeCountAug, USHORT) \
  FIELD(FullTimeCountSep, USHORT) \
  FIELD(FullTimeCountOct, USHORT) \
  FIELD(FullTimeCountNov, USHORT) \
  FIELD(FullTimeCountDec, USHORT) \
  FIELD(AggregatedMonths, STRING(13)) \
  FIELD(TransitionReliefMonths, STRING(13)) \
  FIELD(PlanStartMonth, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(PRINSURE, PRIN, "PRInsure", PRINSURE_TABLE)

// The other members of the employer's aggregated group (listed in record order).
#define PRALE_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Unused4, FILLER(4)) \
  FIELD(Name, STRING(50)) \
  FIELD(EIN, STRING(10)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(PRALE, PRA, "PRAle", PRALE_TABLE)

CVN_TABLE(PREMPF, PREMPF, "PREmpF", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(PLDDEP, PLDDEP, "PLDDep", CVN_DATA_RECORDID_TABLE)

// A code translation of an import definition (PRLimitID: the definition's PRLIMITS row): the code a
// time clock or another program writes, and the account, job with cost code, or equipment with
// category it stands for (Type "G/L Account", "Job" or "Equipment"; only that type's fields count).
#define PRTIMX_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(PRLimitID, ULONG) \
  FIELD(ImportCode, STRING(50)) \
  FIELD(Type, STRING(11)) \
  FIELD(JobID, STRING(10)) \
  FIELD(CostCode, STRING(14)) \
  FIELD(EquipmentID, STRING(10)) \
  FIELD(Category, STRING(10)) \
  FIELD(GLAccount, STRING(12)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYIMPORTCODE, DUP, ImportCode) \
  KEY(KEYPRLIMITID, DUP, PRLimitID, ImportCode)
CVN_TABLE(PRTIMX, PRTX, "PRTimX", PRTIMX_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(PRSTATE, PRS)
CVN_DECLARE_BUFFER(PRSTWC, PRSW)
CVN_DECLARE_BUFFER(PRSTLIAB, PRSL)
CVN_DECLARE_BUFFER(PRLOCAL, PRLO)
CVN_DECLARE_BUFFER(PRTAXTBL, PRTT)
CVN_DECLARE_BUFFER(PRTAXITM, PRTI)
CVN_DECLARE_BUFFER(PRDED, PRD)
CVN_DECLARE_BUFFER(PRWC, PRWC)
CVN_DECLARE_BUFFER(PRLIAB, PRL)
CVN_DECLARE_BUFFER(PRCERT, PRC)
CVN_DECLARE_BUFFER(PRSHIFT, PRSH)
CVN_DECLARE_BUFFER(PRPAYPAK, PRPP)
CVN_DECLARE_BUFFER(PRPAYITM, PRPI)
CVN_DECLARE_BUFFER(PROTHER, PRO)
CVN_DECLARE_BUFFER(PRFRINGE, PRF)
CVN_DECLARE_BUFFER(PRUNHD, PRUH)
CVN_DECLARE_BUFFER(PRUNTABL, PRUT)
CVN_DECLARE_BUFFER(PRUNDET, PRUD)
CVN_DECLARE_BUFFER(PRUNTRAN, PRUNTR)
CVN_DECLARE_BUFFER(PRINSURE, PRIN)
CVN_DECLARE_BUFFER(PRALE, PRA)
CVN_DECLARE_BUFFER(PREMPF, PREMPF)
CVN_DECLARE_BUFFER(PLDDEP, PLDDEP)
CVN_DECLARE_BUFFER(PRTIMX, PRTX)
