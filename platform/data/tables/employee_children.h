// The tables that hang under an employee by EmployeeID: deductions and accruals (PREMPD), states
// (PREMPS), localities (PREMPL), dependents (PREMPDEP), history (PREMPHST), direct-deposit accounts
// (PRDDEP) and documents with expiry dates (EXPIRE).
//
// Each child row has an auto-numbered row number of its own; the KEYEMPLOYEEID key of every table
// gives one employee's rows.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off
#define PREMPD_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(DedNumber, USHORT) \
  FIELD(Priority, ULONG) \
  FIELD(DedDescription, STRING(20)) \
  FIELD(Abbreviation, STRING(6)) \
  FIELD(Rate, REAL) \
  FIELD(Flag1, BYTE) \
  FIELD(Flag2, BYTE) \
  FIELD(Flag3, BYTE) \
  FIELD(Flag4, BYTE) \
  FIELD(Flag5, BYTE) \
  FIELD(Limit, DECIMAL(15, 2)) \
  FIELD(IgnoreExemptFlags, BYTE) \
  FIELD(NotToExceed, DECIMAL(15, 2)) \
  FIELD(MonthlyLimit, DECIMAL(15, 2)) \
  FIELD(DDAccountType, STRING(1)) \
  FIELD(DDAccountID, ULONG) \
  FIELD(VendorID, ULONG) \
  FIELD(APBatchID, USHORT) \
  FIELD(APCreateNew, BYTE) \
  FIELD(MatchVendorID, ULONG) \
  FIELD(MatchAPBatchID, USHORT) \
  FIELD(MatchAPCreateNew, BYTE) \
  FIELD(NetLimit, DECIMAL(15, 2)) \
  FIELD(PercentOfCurrentNet, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYEMPLOYEEPRIORITY, DUP, EmployeeID, Priority) \
  KEY(KEYPRIORITY, UNIQUE, Priority) \
  KEY(KEYDEDNUMBER, DUP, DedNumber) \
  KEY(KEYEMPLOYEEDED, UNIQUE, EmployeeID, DedNumber)
// The employee's deductions: their rates, limits and balances read, and changed, by the users who may
// see pay (posting lowers a balance); the rows added and deleted by those who may change employees.
// Which of his deposit accounts a deduction pays into is where his pay goes: read by every user, set
// and changed by those who may see pay; so is the employee a deduction is his (moved to another, it
// would pay the other's wages into his accounts).
CVN_TABLE(PREMPD, PRED, "PREmpD", PREMPD_TABLE,
          {.read = data::kSeePay, .kept = "amounts DDAccountID", .write = data::kChangeEmployees,
           .shown = "DDAccountID", .fixed = "EmployeeID"})

#define PREMPS_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(TaxTable, USHORT) \
  FIELD(AdditionalState, DECIMAL(9, 2)) \
  FIELD(AdditionalStateType, BYTE) \
  FIELD(WTDStateGross, REAL) \
  FIELD(MTDStateGross, DECIMAL(15, 2)) \
  FIELD(Q1StateGross, DECIMAL(15, 2)) \
  FIELD(Q2StateGross, DECIMAL(15, 2)) \
  FIELD(Q3StateGross, DECIMAL(15, 2)) \
  FIELD(Q4StateGross, DECIMAL(15, 2)) \
  FIELD(YTDStateGross, DECIMAL(15, 2)) \
  FIELD(IYTDStateGross, DECIMAL(15, 2)) \
  FIELD(PYStateGross, DECIMAL(15, 2)) \
  FIELD(dYTDStateGross, DECIMAL(15, 2)) \
  FIELD(WTDStateTax, REAL) \
  FIELD(MTDStateTax, DECIMAL(15, 2)) \
  FIELD(Q1StateTax, DECIMAL(15, 2)) \
  FIELD(Q2StateTax, DECIMAL(15, 2)) \
  FIELD(Q3StateTax, DECIMAL(15, 2)) \
  FIELD(Q4StateTax, DECIMAL(15, 2)) \
  FIELD(YTDStateTax, DECIMAL(15, 2)) \
  FIELD(IYTDStateTax, DECIMAL(15, 2)) \
  FIELD(PYStateTax, DECIMAL(15, 2)) \
  FIELD(WTDStateOtherPay, REAL) \
  FIELD(MTDStateOtherPay, DECIMAL(15, 2)) \
  FIELD(Q1StateOtherPay, DECIMAL(15, 2)) \
  FIELD(Q2StateOtherPay, DECIMAL(15, 2)) \
  FIELD(Q3StateOtherPay, DECIMAL(15, 2)) \
  FIELD(Q4StateOtherPay, DECIMAL(15, 2)) \
  FIELD(YTDStateOtherPay, DECIMAL(15, 2)) \
  FIELD(IYTDStateOtherPay, DECIMAL(15, 2)) \
  FIELD(PYStateOtherPay, DECIMAL(15, 2)) \
  FIELD(WTDStateNonTaxableDed, REAL) \
  FIELD(MTDStateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q1StateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q2StateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q3StateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q4StateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(YTDStateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(IYTDStateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(PYStateNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(WTDDisability, DECIMAL(15, 2)) \
  FIELD(MTDDisability, DECIMAL(15, 2)) \
  FIELD(Q1Disability, DECIMAL(15, 2)) \
  FIELD(Q2Disability, DECIMAL(15, 2)) \
  FIELD(Q3Disability, DECIMAL(15, 2)) \
  FIELD(Q4Disability, DECIMAL(15, 2)) \
  FIELD(YTDDisability, DECIMAL(15, 2)) \
  FIELD(IYTDDisability, DECIMAL(15, 2)) \
  FIELD(PYDisability, DECIMAL(15, 2)) \
  FIELD(WTDWCEmployer, REAL) \
  FIELD(WTDWCEmployee, REAL) \
  FIELD(MTDWCEmployee, REAL) \
  FIELD(Q1WCEmployee, REAL) \
  FIELD(Q2WCEmployee, REAL) \
  FIELD(Q3WCEmployee, REAL) \
  FIELD(Q4WCEmployee, REAL) \
  FIELD(YTDWCEmployee, REAL) \
  FIELD(IYTDWCEmployee, REAL) \
  FIELD(WTDAddWCEmployer, REAL) \
  FIELD(WTDAddWCEmployee, REAL) \
  FIELD(MTDAddWCEmployee, REAL) \
  FIELD(Q1AddWCEmployee, REAL) \
  FIELD(Q2AddWCEmployee, REAL) \
  FIELD(Q3AddWCEmployee, REAL) \
  FIELD(Q4AddWCEmployee, REAL) \
  FIELD(YTDAddWCEmployee, REAL) \
  FIELD(IYTDAddWCEmployee, REAL) \
  FIELD(WTDUnempEmployer, REAL) \
  FIELD(WTDUnempEmployee, REAL) \
  FIELD(MTDUnempEmployee, REAL) \
  FIELD(Q1UnempEmployee, REAL) \
  FIELD(Q2UnempEmployee, REAL) \
  FIELD(Q3UnempEmployee, REAL) \
  FIELD(Q4UnempEmployee, REAL) \
  FIELD(YTDUnempEmployee, REAL) \
  FIELD(IYTDUnempEmployee, REAL) \
  FIELD(WTDLiabEmployer, REAL) \
  FIELD(WTDLiabEmployee, REAL) \
  FIELD(MTDLiabEmployee, REAL) \
  FIELD(Q1LiabEmployee, REAL) \
  FIELD(Q2LiabEmployee, REAL) \
  FIELD(Q3LiabEmployee, REAL) \
  FIELD(Q4LiabEmployee, REAL) \
  FIELD(YTDLiabEmployee, REAL) \
  FIELD(IYTDLiabEmployee, REAL) \
  FIELD(WTDNonWC, DECIMAL(15, 2)) \
  FIELD(YTDNonWC, DECIMAL(15, 2)) \
  FIELD(IYTDNonWC, DECIMAL(15, 2)) \
  FIELD(WTDNonLB, DECIMAL(15, 2)) \
  FIELD(YTDNonLB, DECIMAL(15, 2)) \
  FIELD(IYTDNonLB, DECIMAL(15, 2)) \
  FIELD(WTDNonSDI, DECIMAL(15, 2)) \
  FIELD(WTDSDIGross, DECIMAL(15, 2)) \
  FIELD(WTDSDIGrossRaw, DECIMAL(15, 2)) \
  FIELD(WTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(YTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(IYTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(StTaxRaw, DECIMAL(15, 2)) \
  FIELD(StGrossRaw, DECIMAL(15, 2)) \
  FIELD(SDIRaw, DECIMAL(15, 2)) \
  FIELD(YTDSDIWage, DECIMAL(15, 2)) \
  FIELD(dYTDSDIWage, DECIMAL(15, 2)) \
  FIELD(MTDUnemploymentWages, DECIMAL(15, 2)) \
  FIELD(Q1UnemploymentWages, DECIMAL(15, 2)) \
  FIELD(Q2UnemploymentWages, DECIMAL(15, 2)) \
  FIELD(Q3UnemploymentWages, DECIMAL(15, 2)) \
  FIELD(Q4UnemploymentWages, DECIMAL(15, 2)) \
  FIELD(YTDUnemploymentWages, DECIMAL(15, 2)) \
  FIELD(WCWageLimit, DECIMAL(15, 2)) \
  FIELD(LBWageLimit, DECIMAL(15, 2)) \
  FIELD(TotalExemptAmount, DECIMAL(15, 2)) \
  FIELD(PriorUnempWages, DECIMAL(15, 2)) \
  FIELD(PriorUnempYear, USHORT) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYEMPLOYEESTATE, UNIQUE, EmployeeID, StateID) \
  KEY(KEYSTATEID, DUP, StateID)
// PriorUnempWages: the state's unemployment (taxable) wages paid the employee in PriorUnempYear before
// the program kept his checks (the company's own from before it used the program, or a predecessor's
// where the state counts them): his unemployment wage base of that year counts them in the state, and
// in every state whose rule counts another state's (platform/gross/employer.h).
// The employee's state: its running figures read, and changed, by the users who may see pay (posting);
// the row added, changed and deleted by those who may change employees; his extra withholding, wage
// limits and exempt amount are his setup. The employee the row is his is changed by those who may see
// pay alone: moved to another, his year's wages would count against the other's wage bases.
CVN_TABLE(PREMPS, PRES, "PREmpS", PREMPS_TABLE,
          {.read = data::kSeePay,
           .kept = "WTD* MTD* Q1* Q2* Q3* Q4* YTD* IYTD* dYTD* PY* StTaxRaw StGrossRaw SDIRaw Prior*",
           .write = data::kChangeEmployees,
           .open = "AdditionalState WCWageLimit LBWageLimit TotalExemptAmount",
           .fixed = "EmployeeID"})

// LocalExemptions, LocalFilingStatus (the project's own): the employee's locality certificate (the
// city's own form, Detroit's or New York City's allowances of the IT-2104): the exemptions it claims
// (each at the locality's PRLO:ExemptionAmount) and its filing status ("M" married, else single).
// ExemptionCertificate (the project's own): the locality's exemption certificate he filed: 0 none, 1
// exempt (nothing withheld for the locality: Pennsylvania's local services tax of an active reservist,
// an Indiana county's tax of one whose exemption covers the county), 2 his year's earnings in the
// locality expected under its yearly amount's threshold (the local services tax's 12,000: nothing taken
// until his year's wages there reach it, then the year's part so far at once).
#define PREMPL_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(LocalityID, STRING(5)) \
  FIELD(AdditionalLocal, DECIMAL(9, 2)) \
  FIELD(AdditionalLocalType, BYTE) \
  FIELD(WTDLocalGross, REAL) \
  FIELD(MTDLocalGross, DECIMAL(15, 2)) \
  FIELD(Q1LocalGross, DECIMAL(15, 2)) \
  FIELD(Q2LocalGross, DECIMAL(15, 2)) \
  FIELD(Q3LocalGross, DECIMAL(15, 2)) \
  FIELD(Q4LocalGross, DECIMAL(15, 2)) \
  FIELD(YTDLocalGross, DECIMAL(15, 2)) \
  FIELD(IYTDLocalGross, DECIMAL(15, 2)) \
  FIELD(dYTDLocalGross, DECIMAL(15, 2)) \
  FIELD(PYLocalGross, DECIMAL(15, 2)) \
  FIELD(WTDLocalTax, REAL) \
  FIELD(MTDLocalTax, DECIMAL(15, 2)) \
  FIELD(Q1LocalTax, DECIMAL(15, 2)) \
  FIELD(Q2LocalTax, DECIMAL(15, 2)) \
  FIELD(Q3LocalTax, DECIMAL(15, 2)) \
  FIELD(Q4LocalTax, DECIMAL(15, 2)) \
  FIELD(YTDLocalTax, DECIMAL(15, 2)) \
  FIELD(IYTDLocalTax, DECIMAL(15, 2)) \
  FIELD(PYLocalTax, DECIMAL(15, 2)) \
  FIELD(WTDLocalOtherPay, REAL) \
  FIELD(MTDLocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q1LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q2LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q3LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(Q4LocalOtherPay, DECIMAL(15, 2)) \
  FIELD(YTDLocalOtherPay, DECIMAL(15, 2)) \
  FIELD(IYTDLocalOtherPay, DECIMAL(15, 2)) \
  FIELD(PYLocalOtherPay, DECIMAL(15, 2)) \
  FIELD(WTDLocalNonTaxableDed, REAL) \
  FIELD(MTDLocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q1LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q2LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q3LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(Q4LocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(YTDLocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(IYTDLocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(PYLocalNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(LocTaxRaw, DECIMAL(15, 2)) \
  FIELD(LocGrossRaw, DECIMAL(9, 2)) \
  FIELD(LocalExemptions, DECIMAL(3, 0)) \
  FIELD(LocalFilingStatus, STRING(1)) \
  FIELD(ExemptionCertificate, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYEMPLOYEELOCALITY, UNIQUE, EmployeeID, LocalityID) \
  KEY(KEYLOCALID, DUP, LocalityID)
// The employee's locality: kept as his state is.
CVN_TABLE(PREMPL, PREL, "PREmpL", PREMPL_TABLE,
          {.read = data::kSeePay,
           .kept = "WTD* MTD* Q1* Q2* Q3* Q4* YTD* IYTD* dYTD* PY* LocTaxRaw LocGrossRaw",
           .write = data::kChangeEmployees,
           .open = "AdditionalLocal LocalExemptions",
           .fixed = "EmployeeID"})

#define PREMPDEP_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(RecordID, ULONG) \
  FIELD(FirstName, STRING(20)) \
  FIELD(MiddleInitial, STRING(1)) \
  FIELD(LastName, STRING(20)) \
  FIELD(Relationship, STRING(20)) \
  FIELD(BirthDate, DATE) \
  FIELD(SSN, STRING(11)) \
  FIELD(Comments, STRING(1000)) \
  FIELD(CoverageMonths, STRING(13)) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
// The employee's dependents: their social security numbers and birth dates read by the users who may
// see pay.
CVN_TABLE(PREMPDEP, PREP, "PREmpDep", PREMPDEP_TABLE, {.read = data::kSeePay, .kept = "SSN BirthDate"})

#define PREMPHST_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(RecordID, ULONG) \
  FIELD(Date, DATE) \
  FIELD(Type, STRING(20)) \
  FIELD(NewWage, DECIMAL(15, 2)) \
  FIELD(Description, STRING(100)) \
  FIELD(Memo, STRING(1000)) \
  FIELD(CaseNo, STRING(20)) \
  FIELD(Location, STRING(40)) \
  FIELD(Classification, BYTE) \
  FIELD(DaysAway, USHORT) \
  FIELD(DaysRestricted, USHORT) \
  FIELD(InjuryType, STRING(1)) \
  FIELD(JobTitle, STRING(30)) \
  FIELD(Physician, STRING(30)) \
  FIELD(Facility, STRING(30)) \
  FIELD(FacilityAddress, STRING(30)) \
  FIELD(FacilityCity, STRING(20)) \
  FIELD(FacilityState, STRING(2)) \
  FIELD(FacilityZip, STRING(10)) \
  FIELD(EmergencyRoom, BYTE) \
  FIELD(InPatient, BYTE) \
  FIELD(StartTime, TIME) \
  FIELD(EventTime, TIME) \
  FIELD(PreIncident, STRING(300)) \
  FIELD(WhatHappened, STRING(300)) \
  FIELD(InjuryDescription, STRING(300)) \
  FIELD(ObjectSubstance, STRING(100)) \
  FIELD(DeathDate, DATE) \
  FIELD(CompletedBy, STRING(30)) \
  FIELD(Title, STRING(20)) \
  FIELD(Phone, STRING(20)) \
  FIELD(CompletionDate, DATE) \
  FIELD(UserID, STRING(3)) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYDATE, DUP, Date)
// The employee's history: a rate change's new wage read by the users who may see pay; the entries added,
// changed and deleted by those who may change employees, the employee an entry is his changed by those
// who may see pay.
CVN_TABLE(PREMPHST, PREH, "PREmpHst", PREMPHST_TABLE,
          {.read = data::kSeePay, .kept = "NewWage", .write = data::kChangeEmployees, .fixed = "EmployeeID"})

#define PRDDEP_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(RecordID, ULONG) \
  FIELD(BankName, STRING(40)) \
  FIELD(Routing, STRING(10)) \
  FIELD(Account, STRING(20)) \
  FIELD(Type, STRING(1)) \
  FIELD(YTD, DECIMAL(15, 2)) \
  FIELD(Current, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
// The employee's deposit accounts: the bank's routing and account numbers and what was deposited read,
// and changed, by the users who may see pay (posting keeps the deposits); the accounts added, changed
// and deleted by them too: an account deleted and added again is an account changed, the pay sent to
// the new numbers.
CVN_TABLE(PRDDEP, PRDD, "PRDDep", PRDDEP_TABLE,
          {.read = data::kSeePay, .kept = "Routing Account YTD Current", .write = data::kSeePay})

#define EXPIRE_TABLE(FIELD, KEY) \
  FIELD(ExpireID, USHORT) \
  FIELD(EmployeeID, USHORT) \
  FIELD(Document, STRING(20)) \
  FIELD(EffectiveDate, DATE) \
  FIELD(Carrier, STRING(30)) \
  FIELD(ExpireDate, DATE) \
  FIELD(PolicyNumber, STRING(20)) \
  FIELD(Certificate, BYTE) \
  KEY(KEYEXPIREID, UNIQUE | PRIMARY | AUTO, ExpireID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(EXPIRE, EXP, "Expire", EXPIRE_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(PREMPD, PRED)
CVN_DECLARE_BUFFER(PREMPS, PRES)
CVN_DECLARE_BUFFER(PREMPL, PREL)
CVN_DECLARE_BUFFER(PREMPDEP, PREP)
CVN_DECLARE_BUFFER(PREMPHST, PREH)
CVN_DECLARE_BUFFER(PRDDEP, PRDD)
CVN_DECLARE_BUFFER(EXPIRE, EXP)
