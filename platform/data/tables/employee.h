// The employee table PREMP (prefix PRE) and its second buffer PREMPALIAS (prefix PRE1).
//
// Fields are in record order with the runtime's storage sizes; a flag is a byte holding 0 or 1.
// The record is the storage itself: whole-record copies and compares are byte operations.
// KEYSTATUSNAME reads the employees of one status in name order (the employee list filtered by
// status); KEYDRIVERLICENSE finds an employee by driver's licence (the duplicate check on insert).
// ResidenceLocality (the project's own): the locality the employee lives in (a PRLOCAL code), beside his
// state of residence (TaxState): the one locality of his lines that is his residence, whose credit for
// the tax of the localities he works in is his; blank: none of them is.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off
#define PREMP_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(ExternalID, STRING(20)) \
  FIELD(FirstName, STRING(20)) \
  FIELD(LastName, STRING(20)) \
  FIELD(Middle, STRING(20)) \
  FIELD(Suffix, STRING(8)) \
  FIELD(PreferredName, STRING(20)) \
  FIELD(FullName, STRING(50)) \
  FIELD(Status, BYTE) \
  FIELD(SSN, LONG) \
  FIELD(TaxTable, USHORT) \
  FIELD(FedExempt, DECIMAL(3, 0)) \
  FIELD(StateExempt, DECIMAL(3, 0)) \
  FIELD(AdditionalFederal, DECIMAL(15, 2)) \
  FIELD(AdditionalFederalType, BYTE) \
  FIELD(AdditionalState, DECIMAL(15, 2)) \
  FIELD(Phone, STRING(20)) \
  FIELD(Phone2, STRING(20)) \
  FIELD(Email, STRING(60)) \
  FIELD(Email2, STRING(60)) \
  FIELD(DefaultUnion, USHORT) \
  FIELD(Address1, STRING(50)) \
  FIELD(Address2, STRING(50)) \
  FIELD(City, STRING(30)) \
  FIELD(State, STRING(2)) \
  FIELD(Zip, STRING(10)) \
  FIELD(Province, STRING(30)) \
  FIELD(Country, STRING(30)) \
  FIELD(DefaultLocality1, STRING(5)) \
  FIELD(NoLocalOverride, BYTE) \
  FIELD(DefaultLocality2, STRING(5)) \
  FIELD(DefaultLocality3, STRING(5)) \
  FIELD(FICA, BYTE) \
  FIELD(WComp, STRING(8)) \
  FIELD(Liability, STRING(8)) \
  FIELD(Certified, STRING(8)) \
  FIELD(LBState, STRING(2)) \
  FIELD(PaymentFlag, BYTE) \
  FIELD(PendingPayFlag, BYTE) \
  FIELD(TaxState, STRING(2)) \
  FIELD(WCompState, STRING(2)) \
  FIELD(UnempState, STRING(2)) \
  FIELD(DriverLicense, STRING(20)) \
  FIELD(BirthDate, DATE) \
  FIELD(HireDate, DATE) \
  FIELD(TerminationDate, DATE) \
  FIELD(TerminationReason, STRING(200)) \
  FIELD(ReHireDate, DATE) \
  FIELD(Classification, STRING(15)) \
  FIELD(Superintendent, BYTE) \
  FIELD(ProjectManager, BYTE) \
  FIELD(Password, STRING(10)) \
  FIELD(PayPeriods, DECIMAL(3, 0)) \
  FIELD(PayType, STRING(10)) \
  FIELD(Commission, BYTE) \
  FIELD(RegularRate, REAL) \
  FIELD(OvertimeRate, REAL) \
  FIELD(PremiumRate, REAL) \
  FIELD(Rate4, REAL) \
  FIELD(Rate5, REAL) \
  FIELD(Rate6, REAL) \
  FIELD(Rate7, REAL) \
  FIELD(Rate8, REAL) \
  FIELD(Rate9, REAL) \
  FIELD(YearlySalary, DECIMAL(15, 2)) \
  FIELD(HoursPerPayPeriod, DECIMAL(5, 2)) \
  FIELD(PieceworkRate, REAL) \
  FIELD(PieceworkUnit, STRING(10)) \
  FIELD(CommissionRate, REAL) \
  FIELD(Sex, STRING(6)) \
  FIELD(EthnicCode, STRING(16)) \
  FIELD(MiscAccrual, BYTE) \
  FIELD(EmergencyCont, STRING(30)) \
  FIELD(EmergencyContRelationship, STRING(20)) \
  FIELD(EmergencyContPhone, STRING(20)) \
  FIELD(EmergencyContMobile, STRING(20)) \
  FIELD(PostingsThisMonth, BYTE) \
  FIELD(LastFPPosted, USHORT) \
  FIELD(FPLastPaycheckPosted, USHORT) \
  FIELD(DirectDepAccountType, STRING(1)) \
  FIELD(DirectDeposit, BYTE) \
  FIELD(DirectDepAccountNumber, STRING(20)) \
  FIELD(DirectDepABARouting, STRING(15)) \
  FIELD(DirectDepositFullAmt, BYTE) \
  FIELD(DefaultAccount, STRING(12)) \
  FIELD(DefaultJob, STRING(10)) \
  FIELD(DefaultCostCode, STRING(14)) \
  FIELD(WCExempt, BYTE) \
  FIELD(Executive, BYTE) \
  FIELD(UD1, STRING(40)) \
  FIELD(UD2, STRING(40)) \
  FIELD(UD3, STRING(40)) \
  FIELD(UD4, STRING(40)) \
  FIELD(UD5, STRING(40)) \
  FIELD(UD6, STRING(40)) \
  FIELD(UD7, STRING(40)) \
  FIELD(UD8, STRING(40)) \
  FIELD(UD9, STRING(40)) \
  FIELD(UD10, STRING(40)) \
  FIELD(UD11, STRING(40)) \
  FIELD(UD12, STRING(40)) \
  FIELD(UD13, STRING(40)) \
  FIELD(UD14, STRING(40)) \
  FIELD(UD15, STRING(40)) \
  FIELD(WTDRegHours, REAL) \
  FIELD(MTDRegHours, DECIMAL(11, 2)) \
  FIELD(IYTDRegHours, DECIMAL(11, 2)) \
  FIELD(WTDOvertimeHours, REAL) \
  FIELD(MTDOvertimeHours, DECIMAL(11, 2)) \
  FIELD(IYTDOvertimeHours, DECIMAL(11, 2)) \
  FIELD(WTDPremiumHours, REAL) \
  FIELD(MTDPremiumHours, DECIMAL(11, 2)) \
  FIELD(IYTDPremiumHours, DECIMAL(11, 2)) \
  FIELD(WTDFedGross, REAL) \
  FIELD(MTDFedGross, DECIMAL(15, 2)) \
  FIELD(dYTDFedGross, DECIMAL(15, 2)) \
  FIELD(WTDOtherPay, REAL) \
  FIELD(MTDOtherPay, DECIMAL(15, 2)) \
  FIELD(WTDFedTax, REAL) \
  FIELD(MTDFedTax, DECIMAL(15, 2)) \
  FIELD(IYTDFedTax, DECIMAL(15, 2)) \
  FIELD(WTDSocialSecurity, REAL) \
  FIELD(MTDSocialSecurity, DECIMAL(15, 2)) \
  FIELD(YTDSocialSecurity, DECIMAL(15, 2)) \
  FIELD(IYTDSocialSecurity, DECIMAL(15, 2)) \
  FIELD(WTDMedicare, REAL) \
  FIELD(MTDMedicare, DECIMAL(15, 2)) \
  FIELD(IYTDMedicare, DECIMAL(15, 2)) \
  FIELD(WTDFedNonTaxableDed, REAL) \
  FIELD(IYTDFedNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(WTDStNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(WTDLocNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(IYTDStNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(IYTDLocNonTaxableDed, DECIMAL(15, 2)) \
  FIELD(IYTDNonWC, DECIMAL(15, 2)) \
  FIELD(IYTDNonLiab, DECIMAL(15, 2)) \
  FIELD(IYTDNonSDI, DECIMAL(15, 2)) \
  FIELD(WTDNonSSDed, DECIMAL(15, 2)) \
  FIELD(WTDNonMCDed, DECIMAL(15, 2)) \
  FIELD(WTDNonFUTA, DECIMAL(15, 2)) \
  FIELD(YTDNonFUTA, DECIMAL(15, 2)) \
  FIELD(IYTDNonFUTA, DECIMAL(15, 2)) \
  FIELD(WTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(IYTDNonSUTA, DECIMAL(15, 2)) \
  FIELD(WTDLocalTaxes, DECIMAL(15, 2)) \
  FIELD(WTDNonWC, DECIMAL(15, 2)) \
  FIELD(WTDNonLiab, DECIMAL(15, 2)) \
  FIELD(WTDNonSDI, DECIMAL(15, 2)) \
  FIELD(YTDNonSS, DECIMAL(15, 2)) \
  FIELD(IYTDNonSS, DECIMAL(15, 2)) \
  FIELD(YTDNonMC, DECIMAL(15, 2)) \
  FIELD(IYTDNonMC, DECIMAL(15, 2)) \
  FIELD(VacType, STRING(1)) \
  FIELD(VacEarned, DECIMAL(15, 2)) \
  FIELD(VacDate, DATE) \
  FIELD(VacFrequency, DECIMAL(15, 2)) \
  FIELD(VacInterval, STRING(10)) \
  FIELD(VacRate, REAL) \
  FIELD(VacReset, BYTE) \
  FIELD(VacLimit, DECIMAL(15, 4)) \
  FIELD(WTDVacHours, DECIMAL(7, 2)) \
  FIELD(WTDVacDollars, DECIMAL(15, 2)) \
  FIELD(MTDVacHours, DECIMAL(9, 2)) \
  FIELD(MTDVacDollars, DECIMAL(15, 2)) \
  FIELD(YTDVacHours, DECIMAL(9, 2)) \
  FIELD(YTDVacDollars, DECIMAL(15, 2)) \
  FIELD(SickType, STRING(1)) \
  FIELD(SickEarned, DECIMAL(15, 2)) \
  FIELD(SickDate, DATE) \
  FIELD(SickFrequency, DECIMAL(7, 2)) \
  FIELD(SickInterval, STRING(10)) \
  FIELD(SickRate, REAL) \
  FIELD(SickReset, BYTE) \
  FIELD(SickLimit, DECIMAL(15, 4)) \
  FIELD(WTDSickHours, DECIMAL(7, 2)) \
  FIELD(WTDSickDollars, DECIMAL(15, 2)) \
  FIELD(MTDSickHours, DECIMAL(9, 2)) \
  FIELD(MTDSickDollars, DECIMAL(15, 2)) \
  FIELD(YTDSickHours, DECIMAL(9, 2)) \
  FIELD(YTDSickDollars, DECIMAL(15, 2)) \
  FIELD(PenType, STRING(1)) \
  FIELD(PenEarned, DECIMAL(15, 2)) \
  FIELD(PenDate, DATE) \
  FIELD(PenFrequency, DECIMAL(7, 2)) \
  FIELD(PenInterval, STRING(10)) \
  FIELD(PenRate, REAL) \
  FIELD(PenReset, BYTE) \
  FIELD(PenLimit, DECIMAL(15, 4)) \
  FIELD(WTDPenHours, DECIMAL(7, 2)) \
  FIELD(WTDPenDollars, DECIMAL(15, 2)) \
  FIELD(MTDPenHours, DECIMAL(9, 2)) \
  FIELD(MTDPenDollars, DECIMAL(15, 2)) \
  FIELD(YTDPenHours, DECIMAL(9, 2)) \
  FIELD(YTDPenDollars, DECIMAL(15, 2)) \
  FIELD(YTDSUTA, DECIMAL(15, 2)) \
  FIELD(dYTDSUTA, DECIMAL(15, 2)) \
  FIELD(YTDFUTA, DECIMAL(15, 2)) \
  FIELD(dYTDFUTA, DECIMAL(15, 2)) \
  FIELD(YTDWC, DECIMAL(15, 2)) \
  FIELD(dYTDWC, DECIMAL(15, 2)) \
  FIELD(YTDLiab, DECIMAL(15, 2)) \
  FIELD(dYTDLiab, DECIMAL(15, 2)) \
  FIELD(CertificateStatus, BYTE) \
  FIELD(MailingLabel, BYTE) \
  FIELD(Shift, STRING(5)) \
  FIELD(LastDateWorked, DATE) \
  FIELD(ChargeRate, DECIMAL(9, 2)) \
  FIELD(ChargeRate2, DECIMAL(9, 2)) \
  FIELD(ChargeRate3, DECIMAL(9, 2)) \
  FIELD(NonresidentAlien, BYTE) \
  FIELD(Veteran, BYTE) \
  FIELD(Disabled, BYTE) \
  FIELD(SSOnCheck, BYTE) \
  FIELD(PaycheckMessage, STRING(50)) \
  FIELD(W213a, BYTE) \
  FIELD(W213b, BYTE) \
  FIELD(W213c, BYTE) \
  FIELD(VoucherPassword, STRING(20)) \
  FIELD(DefaultPayPak, ULONG) \
  FIELD(SelfInsuredCoverage, BYTE) \
  FIELD(OfferCodes, STRING(30)) \
  FIELD(SafeHarborCodes, STRING(30)) \
  FIELD(LowPremiumAll, DECIMAL(15, 2)) \
  FIELD(LowPremiumJan, DECIMAL(15, 2)) \
  FIELD(LowPremiumFeb, DECIMAL(15, 2)) \
  FIELD(LowPremiumMar, DECIMAL(15, 2)) \
  FIELD(LowPremiumApr, DECIMAL(15, 2)) \
  FIELD(LowPremiumMay, DECIMAL(15, 2)) \
  FIELD(LowPremiumJun, DECIMAL(15, 2)) \
  FIELD(LowPremiumJul, DECIMAL(15, 2)) \
  FIELD(LowPremiumAug, DECIMAL(15, 2)) \
  FIELD(LowPremiumSep, DECIMAL(15, 2)) \
  FIELD(LowPremiumOct, DECIMAL(15, 2)) \
  FIELD(LowPremiumNov, DECIMAL(15, 2)) \
  FIELD(LowPremiumDec, DECIMAL(15, 2)) \
  FIELD(CoverageMonths, STRING(13)) \
  FIELD(InsurancePlanID, ULONG) \
  FIELD(PolicyOrigin, STRING(1)) \
  FIELD(ShopIdentifier, STRING(30)) \
  FIELD(ResidenceLocality, STRING(5)) \
  KEY(KEYEMPLOYEEID, UNIQUE | PRIMARY | AUTO, EmployeeID) \
  KEY(KEYEMPLOYEENAME, DUP | NOCASE, LastName, FirstName, Middle, \
      INCLUDE(Status, TerminationDate, EmployeeID, FullName, Address1, Address2, City, State, Zip), \
      TEXT(FullName, Address1, Address2, City, State, Zip)) \
  KEY(KEYEXTERNALID, DUP, ExternalID) \
  KEY(KEYSOCIALSECURITY, DUP, SSN) \
  KEY(KEYSTATUSNAME, DUP | NOCASE, Status, LastName, FirstName, Middle) \
  KEY(KEYDRIVERLICENSE, DUP, DriverLicense) \
  KEY(KEYDIRECTDEPOSIT, DUP, DirectDeposit, DirectDepositFullAmt)
// clang-format on
// The employee: his pay rates, salary, piecework and commission rates, running pay figures, social
// security number, birth date, direct deposit account and passwords (the overview's, and the one his
// e-mailed vouchers open with, which the check run and the voucher e-mail use) are read by the users who
// may see pay; his
// row is added, changed and deleted by those who may change employees, but for what posting, the checks
// and the year's coverage report keep on it (his running figures, changed by those who may see pay;
// his accruals, pay marks, last day worked and coverage, by every user). His withholding allowances
// and extra withholding, pay periods, accrual settings, billing rates and lowest premiums are his
// setup, which every user reads. Whether his pay is deposited whole is where it goes: read by every
// user, set by those who may see pay. So is his number, which his deposit accounts, deductions and
// history hang on: given by the one who adds him, changed by those who may see pay alone.
CVN_TABLE(PREMP, PRE, "PREmp", PREMP_TABLE,
          {.read = data::kSeePay,
           .kept = "RegularRate OvertimeRate PremiumRate Rate4 Rate5 Rate6 Rate7 Rate8 Rate9 YearlySalary PieceworkRate "
                   "CommissionRate WTD* MTD* YTD* IYTD* dYTD* SSN BirthDate DirectDepAccountNumber DirectDepABARouting "
                   "DirectDepositFullAmt Password VoucherPassword",
           .write = data::kChangeEmployees,
           .everyone = "PaymentFlag PendingPayFlag PostingsThisMonth LastFPPosted FPLastPaycheckPosted LastDateWorked "
                       "VacEarned VacDate SickEarned SickDate PenEarned PenDate SelfInsuredCoverage OfferCodes "
                       "SafeHarborCodes CoverageMonths InsurancePlanID PolicyOrigin ShopIdentifier LowPremium*",
           .open = "FedExempt StateExempt AdditionalFederal AdditionalState PayPeriods HoursPerPayPeriod Vac* Sick* Pen* "
                   "ChargeRate* LowPremium*",
           .shown = "DirectDepositFullAmt",
           .fixed = "EmployeeID"})

CVN_DECLARE_BUFFER(PREMP, PRE)
// PREMPALIAS: a second buffer on the employee table, to read another employee while PRE holds
// the one being edited.
CVN_DECLARE_BUFFER(PREMP, PRE1)
