// Payroll work tables: batches, timesheets, payroll transactions and their lines, check printing
// and the saved report settings.
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// The batch record in stored order; the unnamed fillers keep the places of bytes this module never
// reads. BatchID is the batch number that timesheet headers carry as text.
#define PRBATCH_TABLE(FIELD, KEY) \
  FIELD(BatchID, USHORT) \
  FIELD(Filler1, FILLER(2)) \
  FIELD(UserID, STRING(10)) \
  FIELD(Description, STRING(25)) \
  FIELD(Secure, BYTE) \
  FIELD(InUse, STRING(3)) \
  FIELD(Proofed, BYTE) \
  FIELD(Repeating, BYTE) \
  FIELD(Frequency, DECIMAL(3, 0)) \
  FIELD(DateLastPosting, DATE) \
  FIELD(LastInputOrder, USHORT) \
  FIELD(DefaultDetailType, STRING(11)) \
  FIELD(DefaultTimesheetType, STRING(1)) \
  FIELD(AllowOvertime, BYTE) \
  FIELD(AllowPremiumTime, BYTE) \
  FIELD(ChangeDefaultState, BYTE) \
  FIELD(FrequencyType, BYTE) \
  FIELD(Filler2, FILLER(2)) \
  FIELD(DefaultTimesheetDate, BYTE) \
  FIELD(Filler3, FILLER(1)) \
  FIELD(Filler4, FILLER(1)) \
  FIELD(DetailSortOrder, BYTE) \
  FIELD(WarnOverBudget, BYTE) \
  FIELD(SortID, ULONG) \
  FIELD(Filler5, FILLER(1)) \
  FIELD(Filler6, FILLER(1)) \
  FIELD(EquipmentLogBatch, USHORT) \
  FIELD(Filler7, FILLER(1)) \
  FIELD(WarnAlreadyEntered, BYTE) \
  FIELD(RememberJobID, BYTE) \
  FIELD(ReInsert, BYTE) \
  KEY(KEYBATCHID, UNIQUE | PRIMARY | AUTO, BatchID) \
  KEY(KEYSORTID, DUP, SortID)
CVN_TABLE(PRBATCH, PRB, "PRBatch", PRBATCH_TABLE)

// A timesheet header: one per employee and batch; hand checks and voids are headers too (Type "H",
// "V", "S"). BatchID is the batch number written as text.
#define PRTIMHD_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(BatchID, STRING(10)) \
  FIELD(EndDate, DATE) \
  FIELD(TimesheetID, ULONG) \
  FIELD(CheckNo, STRING(15)) \
  FIELD(CheckDate, DATE) \
  FIELD(NetPay, DECIMAL(15, 2)) \
  FIELD(Federal, DECIMAL(15, 2)) \
  FIELD(State, DECIMAL(15, 2)) \
  FIELD(Local, DECIMAL(15, 2)) \
  FIELD(SocSec, DECIMAL(15, 2)) \
  FIELD(Medicare, DECIMAL(15, 2)) \
  FIELD(SDI, DECIMAL(15, 2)) \
  FIELD(Tier2, DECIMAL(15, 2)) \
  FIELD(Type, STRING(1)) \
  FIELD(Piecework, BYTE) \
  FIELD(FICAMatch, BYTE) \
  FIELD(InstantCheckPrinted, BYTE) \
  FIELD(VoidType, STRING(1)) \
  FIELD(VoidBatch, USHORT) \
  FIELD(VoidTransID, LONG) \
  FIELD(VoidReason, STRING(30)) \
  KEY(KEYTIMESHEETID, UNIQUE | PRIMARY | AUTO, TimesheetID) \
  KEY(KEYBATCHTIMESHEETID, DUP, BatchID, TimesheetID) \
  KEY(KEYBATCHEMPLOYEE, DUP, BatchID, EmployeeID) \
  KEY(KEYBATCHID, DUP, BatchID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(PRTIMHD, PRTH, "PRTimHd", PRTIMHD_TABLE, data::kPayTable)

// A timesheet line. RecordType: 1 hourly, 2 hand-check distribution, 3 taxable other pay, 4
// non-taxable other pay, 5 one-time deduction, 6 salary. KEYTIMESHEETDATE is the job timesheet's
// lines by day (JobTimesheetID, Date).
#define PRTIMDET_TABLE(FIELD, KEY) \
  FIELD(TimesheetID, LONG) \
  FIELD(JobTimesheetID, ULONG) \
  FIELD(DetailID, ULONG) \
  FIELD(InputOrder, USHORT) \
  FIELD(EmployeeID, USHORT) \
  FIELD(BatchID, USHORT) \
  FIELD(RecordType, BYTE) \
  FIELD(DetailType, STRING(11)) \
  FIELD(Description, STRING(30)) \
  FIELD(Date, DATE) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(DedNumber, USHORT) \
  FIELD(OtherPayID, ULONG) \
  FIELD(GLAccount, STRING(12)) \
  FIELD(JobID, STRING(10)) \
  FIELD(CostCode, STRING(14)) \
  FIELD(EquipmentID, STRING(10)) \
  FIELD(CostCategory, STRING(10)) \
  FIELD(Meter, ULONG) \
  FIELD(Shift, STRING(5)) \
  FIELD(BillToCust, ULONG) \
  FIELD(Billable, BYTE) \
  FIELD(CertID, STRING(8)) \
  FIELD(WCID, STRING(8)) \
  FIELD(WCState, STRING(2)) \
  FIELD(WCEmplrRate, REAL) \
  FIELD(WCEmpleRate, REAL) \
  FIELD(LiabID, STRING(8)) \
  FIELD(LBState, STRING(2)) \
  FIELD(LBEmplrRate, REAL) \
  FIELD(LBEmpleRate, REAL) \
  FIELD(State, STRING(2)) \
  FIELD(UnempState, STRING(2)) \
  FIELD(UnempEmplrRate, REAL) \
  FIELD(UnempEmpleRate, REAL) \
  FIELD(Locality, STRING(5)) \
  FIELD(Locality2, STRING(5)) \
  FIELD(Locality3, STRING(5)) \
  FIELD(FRTable, USHORT) \
  FIELD(RegHours, DECIMAL(7, 2)) \
  FIELD(OvtHours, DECIMAL(7, 2)) \
  FIELD(PremiumHours, DECIMAL(7, 2)) \
  FIELD(RegRate, REAL) \
  FIELD(OvtRate, REAL) \
  FIELD(PremiumRate, REAL) \
  FIELD(RegEarnings, DECIMAL(15, 2)) \
  FIELD(OvtEarnings, DECIMAL(15, 2)) \
  FIELD(PremiumEarnings, DECIMAL(15, 2)) \
  FIELD(NonTaxable, BYTE) \
  FIELD(Tips, DECIMAL(15, 2)) \
  FIELD(Commission, BYTE) \
  FIELD(SUTAWithheld, DECIMAL(15, 2)) \
  FIELD(WCWithheld, DECIMAL(15, 2)) \
  FIELD(LBWithheld, DECIMAL(15, 2)) \
  FIELD(SpecialType, STRING(1)) \
  FIELD(ProjectedAnnual, DECIMAL(15, 2)) \
  FIELD(FedWithholdingAmount, DECIMAL(15, 2)) \
  FIELD(StateWithholdingAmount, DECIMAL(15, 2)) \
  FIELD(NoFringes, BYTE) \
  FIELD(NoStandardDeductions, BYTE) \
  FIELD(NoVacation, BYTE) \
  FIELD(NoSickPay, BYTE) \
  FIELD(NoPension, BYTE) \
  FIELD(EquipmentUsed, STRING(10)) \
  FIELD(EquipmentUnits, DECIMAL(7, 2)) \
  FIELD(EquipmentRate, REAL) \
  FIELD(EquipmentCharge, DECIMAL(15, 2)) \
  FIELD(EquipmentDetailType, STRING(11)) \
  FIELD(EquipmentAccount, STRING(10)) \
  FIELD(EquipmentJob, STRING(10)) \
  FIELD(EquipmentCostCode, STRING(14)) \
  FIELD(EquipmentLocation, STRING(10)) \
  FIELD(EqLogID, STRING(10)) \
  FIELD(EqLogHours, DECIMAL(5, 2)) \
  KEY(KEYDETAILID, UNIQUE | PRIMARY | AUTO, DetailID) \
  KEY(KEYTIMESHEETID, DUP, TimesheetID, DetailID) \
  KEY(KEYJOBTIMESHEETID, DUP, JobTimesheetID) \
  KEY(KEYTIMESHEETDATE, DUP, JobTimesheetID, Date) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
CVN_TABLE(PRTIMDET, PRTD, "PRTimDet", PRTIMDET_TABLE, data::kPayTable)

// A job timesheet: one per batch and job that has job lines. Its JobTimesheetID is unique across the
// table and primed from the register of numbers (platform/data/timesheet_numbers.h), which is what
// the auto-number of KEYBATCHJOBTIMESHEETID stands for.
#define PRTIMHDJ_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(JobID, STRING(10)) \
  FIELD(BatchID, STRING(10)) \
  FIELD(EndDate, DATE) \
  FIELD(JobTimesheetID, ULONG) \
  FIELD(LastTimesheetDate, DATE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYBATCHID, DUP, BatchID) \
  KEY(KEYBATCHJOB, DUP, BatchID, JobID) \
  KEY(KEYBATCHJOBTIMESHEETID, DUP | AUTO, BatchID, JobTimesheetID)
CVN_TABLE(PRTIMHDJ, PRTHJ, "PRTimHdJ", PRTIMHDJ_TABLE)

// A hand check's deduction line.
#define PRHCKDET_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TimesheetID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(Description, STRING(30)) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(DedNumber, USHORT) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTIMESHEETID, DUP, TimesheetID)
CVN_TABLE(PRHCKDET, PRHCD, "PRHCkDet", PRHCKDET_TABLE, data::kPayTable)

// ReportedTips and SSTips: the tips the employee reported and those subject to Social Security (the
// federal quarter-end report reads them).
// PayMonth: "J" or "D" when the taxes were figured for a check posted across the year end (to January
// or to December); blank otherwise. DirectDeposit 1: the check was posted as a direct-deposit
// voucher (an employee paid in full by direct deposit). AddMCWithheld: the additional Medicare
// withheld on the check.
#define PRTRANS_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(TransID, LONG) \
  FIELD(CheckNo, STRING(15)) \
  FIELD(CheckDate, DATE) \
  FIELD(PeriodEndDate, DATE) \
  FIELD(FPPostedLabel, STRING(5)) \
  FIELD(FPPaidLabel, STRING(5)) \
  FIELD(RegHours, DECIMAL(15, 2)) \
  FIELD(OvtHours, DECIMAL(15, 2)) \
  FIELD(PremiumHours, DECIMAL(15, 2)) \
  FIELD(GrossPay, DECIMAL(15, 2)) \
  FIELD(NetPay, DECIMAL(15, 2)) \
  FIELD(Voided, BYTE) \
  FIELD(Federal, DECIMAL(15, 2)) \
  FIELD(SSWithheld, DECIMAL(15, 2)) \
  FIELD(MCWithheld, DECIMAL(15, 2)) \
  FIELD(State, DECIMAL(15, 2)) \
  FIELD(Local, DECIMAL(15, 2)) \
  FIELD(SDIWithheld, DECIMAL(15, 2)) \
  FIELD(T2Withheld, DECIMAL(15, 2)) \
  FIELD(NonTaxPay, DECIMAL(15, 2)) \
  FIELD(ReportedTips, DECIMAL(15, 2)) \
  FIELD(SSTips, DECIMAL(15, 2)) \
  FIELD(PostedJournalNo, LONG) \
  FIELD(Paid, BYTE) \
  FIELD(BatchID, STRING(10)) \
  FIELD(RegEarnings, DECIMAL(15, 2)) \
  FIELD(OvtEarnings, DECIMAL(15, 2)) \
  FIELD(PremiumEarnings, DECIMAL(15, 2)) \
  FIELD(TaxState, STRING(2)) \
  FIELD(FedWages, DECIMAL(15, 2)) \
  FIELD(SSWages, DECIMAL(15, 2)) \
  FIELD(MCWages, DECIMAL(15, 2)) \
  FIELD(StateWages, DECIMAL(15, 2)) \
  FIELD(LocalWages, DECIMAL(15, 2)) \
  FIELD(TotalDeductions, DECIMAL(15, 2)) \
  FIELD(VacationPay, DECIMAL(15, 2)) \
  FIELD(SickPay, DECIMAL(15, 2)) \
  FIELD(PensionPay, DECIMAL(15, 2)) \
  FIELD(VacationHours, DECIMAL(7, 2)) \
  FIELD(SickHours, DECIMAL(7, 2)) \
  FIELD(PensionHours, DECIMAL(7, 2)) \
  FIELD(EICPaid, DECIMAL(15, 2)) \
  FIELD(PayMonth, STRING(1)) \
  FIELD(FPPosted, USHORT) \
  FIELD(FPPaid, USHORT) \
  FIELD(PaidJournalNo, LONG) \
  FIELD(CheckingAccount, STRING(12)) \
  FIELD(TXFringes, DECIMAL(15, 2)) \
  FIELD(SSAccrued, DECIMAL(15, 2)) \
  FIELD(MCAccrued, DECIMAL(15, 2)) \
  FIELD(FedUnemp, DECIMAL(15, 2)) \
  FIELD(WCWithheld, DECIMAL(15, 2)) \
  FIELD(WCAccrued, DECIMAL(15, 2)) \
  FIELD(LiabWithheld, DECIMAL(15, 2)) \
  FIELD(LiabAccrued, DECIMAL(15, 2)) \
  FIELD(StateUnempAccr, DECIMAL(15, 2)) \
  FIELD(StateUnempWith, DECIMAL(15, 2)) \
  FIELD(FREmpleTotal, DECIMAL(15, 2)) \
  FIELD(FREmplrTotal, DECIMAL(15, 2)) \
  FIELD(SDIAccrued, DECIMAL(15, 2)) \
  FIELD(FUTAWages, DECIMAL(15, 2)) \
  FIELD(SUTAWages, DECIMAL(15, 2)) \
  FIELD(WCWages, DECIMAL(15, 2)) \
  FIELD(LBWages, DECIMAL(15, 2)) \
  FIELD(SDIWages, DECIMAL(15, 2)) \
  FIELD(LocWages, DECIMAL(15, 2)) \
  FIELD(Loc2Wages, DECIMAL(15, 2)) \
  FIELD(T2Accrued, DECIMAL(15, 2)) \
  FIELD(DirectDeposit, BYTE) \
  FIELD(AddMCWithheld, DECIMAL(15, 2)) \
  /* vacation, sick pay and pension the check accrued, and the next accrual dates it moved (from) */ \
  FIELD(VacAccrued, DECIMAL(15, 2)) \
  FIELD(SickAccrued, DECIMAL(15, 2)) \
  FIELD(PenAccrued, DECIMAL(15, 2)) \
  FIELD(VacDateFrom, DATE) \
  FIELD(SickDateFrom, DATE) \
  FIELD(PenDateFrom, DATE) \
  /* the check's pay of types exempt from federal income tax, Social Security, Medicare, FUTA */ \
  FIELD(FedExemptPay, DECIMAL(15, 2)) \
  FIELD(SSExemptPay, DECIMAL(15, 2)) \
  FIELD(MCExemptPay, DECIMAL(15, 2)) \
  FIELD(FUTAExemptPay, DECIMAL(15, 2)) \
  /* Canada: the second additional CPP contribution (CPP2) within SSWithheld and SSAccrued */ \
  FIELD(CPP2Withheld, DECIMAL(15, 2)) \
  /* the voucher of the direct deposits of a check whose net pay left by them was paid on a paper */ \
  /* check (CheckNo): "DD" and its number on blank paper, the number alone on check stock; blank otherwise */ \
  FIELD(VoucherNo, STRING(15)) \
  KEY(KEYTRANSID, UNIQUE | PRIMARY | AUTO, TransID) \
  KEY(KEYPAID, DUP, Paid, EmployeeID) \
  KEY(KEYCHECKNO, DUP, CheckNo) \
  KEY(KEYPOSTEDJOURNAL, DUP, PostedJournalNo) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYEMPLOYEECHECK, DUP, EmployeeID, CheckNo) \
  KEY(KEYPAIDTRANSID, DUP, Paid, TransID) \
  KEY(KEYFPPOSTED, DUP, FPPosted) \
  KEY(KEYEMPLOYEEFPPAID, DUP, EmployeeID, FPPaid) \
  KEY(KEYPAIDJOURNALNO, DUP, PaidJournalNo)
CVN_TABLE(PRTRANS, PRTR, "PRTrans", PRTRANS_TABLE, data::kPayTable)

// A payroll transaction's deduction amount: withheld from net pay, or (Accrual 1) an employer
// accrual that is not; MatchAmount is the employer's match of the deduction.
#define PRTDED_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TransID, LONG) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(EmployeeID, USHORT) \
  FIELD(DedNumber, USHORT) \
  FIELD(MatchAmount, DECIMAL(15, 2)) \
  FIELD(Accrual, BYTE) \
  FIELD(CheckDate, DATE) \
  /* 1: taken after every tax although its definition exempts it (the employee's row ignores the exemptions) */ \
  FIELD(AfterTax, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTRANSID, DUP, TransID) \
  KEY(KEYEMPLOYEEDED, DUP, EmployeeID, DedNumber)
CVN_TABLE(PRTDED, PRTRD, "PRTDed", PRTDED_TABLE, data::kPayTable)

// A payroll transaction's fringe amount, one row per fringe of the paycheck: FringeID names the
// PRFRINGE row (0 none); PaidBy "Employer" or "Employee" and PaidToEmployee (1 = paid in cash with
// the check) as on the fringe line it was computed from; DedNumber the deduction that withheld or
// taxed it (0 none).
#define PRTFRNG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TransID, LONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(FringeID, ULONG) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(PaidBy, STRING(8)) \
  FIELD(PaidToEmployee, BYTE) \
  FIELD(Taxable, BYTE) \
  FIELD(DedNumber, BYTE) \
  FIELD(CheckDate, DATE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTRANSID, DUP, TransID) \
  KEY(KEYEMPLOYEEFRINGE, DUP, EmployeeID, FringeID)
CVN_TABLE(PRTFRNG, PRTF, "PRTFrng", PRTFRNG_TABLE, data::kPayTable)

// A posted payroll line of a transaction. FRTable: the union wage table (PRUT:TableID) the line was
// paid under, 0 none; the union transactions window lets the user change it. State: the line's work
// state (blank: the check's tax state), whose wages and tax on the line are StateWages and StateWith;
// ResidentWages and ResidentWith: the wages and tax of the check's tax state, the employee's state of
// residence, on a line of another state (its tax on all the wages, or the line's wages under a
// reciprocal agreement, whose work state then has none: StateWages 0).
#define PRDETAIL_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TransID, LONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(RecordType, BYTE) \
  FIELD(Date, DATE) \
  FIELD(PeriodEndDate, DATE) \
  FIELD(DetailType, STRING(11)) \
  FIELD(JobID, STRING(10)) \
  FIELD(CostCode, STRING(14)) \
  FIELD(GLAccount, STRING(12)) \
  FIELD(RegHours, DECIMAL(7, 2)) \
  FIELD(OvtHours, DECIMAL(7, 2)) \
  FIELD(PremiumHours, DECIMAL(7, 2)) \
  FIELD(RegRate, REAL) \
  FIELD(OvtRate, REAL) \
  FIELD(PremiumRate, REAL) \
  FIELD(RegEarnings, DECIMAL(15, 2)) \
  FIELD(OvtEarnings, DECIMAL(15, 2)) \
  FIELD(PremiumEarnings, DECIMAL(15, 2)) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(Description, STRING(30)) \
  FIELD(EquipmentID, STRING(10)) \
  FIELD(CostCategory, STRING(10)) \
  FIELD(CertID, STRING(8)) \
  FIELD(WCID, STRING(8)) \
  FIELD(LiabID, STRING(8)) \
  FIELD(WCState, STRING(2)) \
  FIELD(WCEmplrRate, REAL) \
  FIELD(WCEmpleRate, REAL) \
  FIELD(AddWCEmplr, DECIMAL(7, 2)) \
  FIELD(AddWCEmple, DECIMAL(7, 2)) \
  FIELD(LBState, STRING(2)) \
  FIELD(LBEmplrRate, REAL) \
  FIELD(LBEmpleRate, REAL) \
  FIELD(State, STRING(2)) \
  FIELD(Locality, STRING(5)) \
  FIELD(Locality2, STRING(5)) \
  FIELD(Locality3, STRING(5)) \
  FIELD(FRTable, USHORT) \
  FIELD(StateWith, DECIMAL(15, 2)) \
  FIELD(LocWith, DECIMAL(15, 2)) \
  FIELD(Loc2With, DECIMAL(15, 2)) \
  FIELD(Loc3With, DECIMAL(15, 2)) \
  FIELD(SSAccrual, DECIMAL(15, 2)) \
  FIELD(FedUnempAccr, DECIMAL(15, 2)) \
  FIELD(UnempState, STRING(2)) \
  FIELD(StateUnempAccr, DECIMAL(15, 2)) \
  FIELD(StateUnempWith, DECIMAL(15, 2)) \
  FIELD(MCAccrual, DECIMAL(15, 2)) \
  FIELD(WCEmplr, DECIMAL(15, 2)) \
  FIELD(WCEmple, DECIMAL(15, 2)) \
  FIELD(LBEmplr, DECIMAL(15, 2)) \
  FIELD(LBEmple, DECIMAL(15, 2)) \
  FIELD(FRTotal, DECIMAL(15, 2)) \
  FIELD(SDIWithheld, DECIMAL(15, 2)) \
  FIELD(WCGross, DECIMAL(31, 16)) \
  FIELD(LBGross, DECIMAL(31, 16)) \
  FIELD(MatchAmount, DECIMAL(15, 2)) \
  FIELD(SDIGross, DECIMAL(31, 16)) \
  FIELD(TaxableFRTotal, DECIMAL(15, 2)) \
  FIELD(StateUnempWages, DECIMAL(31, 16)) \
  FIELD(SSWages, DECIMAL(15, 2)) \
  FIELD(MCWages, DECIMAL(15, 2)) \
  FIELD(FedWages, DECIMAL(15, 2)) \
  FIELD(FUTAWages, DECIMAL(15, 2)) \
  FIELD(StateWages, DECIMAL(15, 2)) \
  FIELD(LocWages, DECIMAL(15, 2)) \
  FIELD(Loc2Wages, DECIMAL(15, 2)) \
  FIELD(Loc3Wages, DECIMAL(15, 2)) \
  /* the line's payment flag, eight-hour-law flag, deduction and piecework mark, and the equipment */ \
  /* the employee operated with its charge: offered to user-designed reports; nothing posts them yet */ \
  FIELD(Paid, BYTE) \
  FIELD(EightHrLaw, BYTE) \
  FIELD(Deduction, USHORT) \
  FIELD(Piecework, BYTE) \
  FIELD(EquipmentUsed, STRING(10)) \
  FIELD(EquipmentUnits, DECIMAL(15, 2)) \
  FIELD(EquipmentRate, REAL) \
  FIELD(EquipmentCharge, DECIMAL(15, 2)) \
  FIELD(EquipmentDetailType, STRING(11)) \
  FIELD(EquipmentAccount, STRING(10)) \
  FIELD(EquipmentJob, STRING(10)) \
  FIELD(EquipmentCostCode, STRING(14)) \
  FIELD(EquipmentLocation, STRING(10)) \
  /* an other pay line's pay type, tips kept and special options as the timesheet line had them: a */ \
  /* void that puts the timesheets back makes the line again with them */ \
  FIELD(OtherPayID, ULONG) \
  FIELD(Tips, DECIMAL(15, 2)) \
  FIELD(SpecialType, STRING(1)) \
  FIELD(ProjectedAnnual, DECIMAL(15, 2)) \
  FIELD(FedWithholdingAmount, DECIMAL(15, 2)) \
  FIELD(StateWithholdingAmount, DECIMAL(15, 2)) \
  FIELD(NoStandardDeductions, BYTE) \
  FIELD(NoVacation, BYTE) \
  FIELD(NoSickPay, BYTE) \
  FIELD(NoPension, BYTE) \
  FIELD(ResidentWages, DECIMAL(15, 2)) \
  FIELD(ResidentWith, DECIMAL(15, 2)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTRANSID, DUP, TransID) \
  KEY(KEYJOBID, DUP, JobID) \
  KEY(KEYDATEJOB, DUP, Date, JobID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYPERIODENDDATEJOB, DUP, PeriodEndDate, JobID)
CVN_TABLE(PRDETAIL, PRDET, "PRDetail", PRDETAIL_TABLE, data::kPayTable)

// The check-print record: one row per printed check or voucher copy, every figure and text the check
// face and its stub show (3,981 bytes, the stored order and sizes). RecordID is primed on insert;
// LedgerTransID is written as 0. PRCHIST keeps a copy of every row written (the same layout).
#define PRCPRINT_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(UserID, STRING(3)) \
  FIELD(CheckNumber, STRING(15)) \
  FIELD(LongCheckNumber, STRING(15)) \
  FIELD(CheckDate, DATE) \
  FIELD(LedgerTransID, ULONG) \
  FIELD(BankLine1, STRING(50)) \
  FIELD(BankLine2, STRING(50)) \
  FIELD(BankLine3, STRING(50)) \
  FIELD(BankLine4, STRING(50)) \
  FIELD(ABARouting, STRING(20)) \
  FIELD(BankAccount, STRING(20)) \
  FIELD(MICRLine, STRING(100)) \
  FIELD(Type, STRING(1)) \
  FIELD(PeriodEndDate, DATE) \
  FIELD(NetAmountInWords, STRING(200)) \
  FIELD(EmployeeID, USHORT) \
  FIELD(RegularHoursWTD, DECIMAL(15, 2)) \
  FIELD(RegularHoursYTD, DECIMAL(15, 2)) \
  FIELD(OvertimeHoursWTD, DECIMAL(15, 2)) \
  FIELD(OvertimeHoursYTD, DECIMAL(15, 2)) \
  FIELD(PremiumHoursWTD, DECIMAL(15, 2)) \
  FIELD(PremiumHoursYTD, DECIMAL(15, 2)) \
  FIELD(TaxableWTD, DECIMAL(15, 2)) \
  FIELD(TaxableYTD, DECIMAL(15, 2)) \
  FIELD(NonTaxableWTD, DECIMAL(15, 2)) \
  FIELD(NonTaxableYTD, DECIMAL(15, 2)) \
  FIELD(EICWTD, DECIMAL(15, 2)) \
  FIELD(EICYTD, DECIMAL(15, 2)) \
  FIELD(TotalPayWTD, DECIMAL(15, 2)) \
  FIELD(TotalPayYTD, DECIMAL(15, 2)) \
  FIELD(TotalDeductionsWTD, DECIMAL(15, 2)) \
  FIELD(TotalDeductionsYTD, DECIMAL(15, 2)) \
  FIELD(NetPayWTD, DECIMAL(15, 2)) \
  FIELD(NetPayYTD, DECIMAL(15, 2)) \
  FIELD(FedTaxWTD, DECIMAL(15, 2)) \
  FIELD(FedTaxYTD, DECIMAL(15, 2)) \
  FIELD(FicaWTD, DECIMAL(15, 2)) \
  FIELD(FicaYTD, DECIMAL(15, 2)) \
  FIELD(StateTaxWTD, DECIMAL(15, 2)) \
  FIELD(StateTaxYTD, DECIMAL(15, 2)) \
  FIELD(LocalTaxWTD, DECIMAL(15, 2)) \
  FIELD(LocalTaxYTD, DECIMAL(15, 2)) \
  FIELD(Deduction1WTD, DECIMAL(15, 2)) \
  FIELD(Deduction2WTD, DECIMAL(15, 2)) \
  FIELD(Deduction3WTD, DECIMAL(15, 2)) \
  FIELD(Deduction4WTD, DECIMAL(15, 2)) \
  FIELD(Deduction5WTD, DECIMAL(15, 2)) \
  FIELD(Deduction6WTD, DECIMAL(15, 2)) \
  FIELD(Deduction7WTD, DECIMAL(15, 2)) \
  FIELD(Deduction8WTD, DECIMAL(15, 2)) \
  FIELD(Deduction9WTD, DECIMAL(15, 2)) \
  FIELD(Deduction10WTD, DECIMAL(15, 2)) \
  FIELD(Deduction11WTD, DECIMAL(15, 2)) \
  FIELD(Deduction12WTD, DECIMAL(15, 2)) \
  FIELD(Deduction1YTD, DECIMAL(15, 2)) \
  FIELD(Deduction2YTD, DECIMAL(15, 2)) \
  FIELD(Deduction3YTD, DECIMAL(15, 2)) \
  FIELD(Deduction4YTD, DECIMAL(15, 2)) \
  FIELD(Deduction5YTD, DECIMAL(15, 2)) \
  FIELD(Deduction6YTD, DECIMAL(15, 2)) \
  FIELD(Deduction7YTD, DECIMAL(15, 2)) \
  FIELD(Deduction8YTD, DECIMAL(15, 2)) \
  FIELD(Deduction9YTD, DECIMAL(15, 2)) \
  FIELD(Deduction10YTD, DECIMAL(15, 2)) \
  FIELD(Deduction11YTD, DECIMAL(15, 2)) \
  FIELD(Deduction12YTD, DECIMAL(15, 2)) \
  FIELD(OtherDeductionsWTD, DECIMAL(15, 2)) \
  FIELD(OtherDeductionsYTD, DECIMAL(15, 2)) \
  FIELD(DeductionName1, STRING(6)) \
  FIELD(DeductionName2, STRING(6)) \
  FIELD(DeductionName3, STRING(6)) \
  FIELD(DeductionName4, STRING(6)) \
  FIELD(DeductionName5, STRING(6)) \
  FIELD(DeductionName6, STRING(6)) \
  FIELD(DeductionName7, STRING(6)) \
  FIELD(DeductionName8, STRING(6)) \
  FIELD(DeductionName9, STRING(6)) \
  FIELD(DeductionName10, STRING(6)) \
  FIELD(DeductionName11, STRING(6)) \
  FIELD(DeductionName12, STRING(6)) \
  FIELD(DeductionNameOther, STRING(6)) \
  FIELD(EmpNameNumberSSN, STRING(70)) \
  FIELD(Hours1, DECIMAL(5, 2)) \
  FIELD(Hours2, DECIMAL(5, 2)) \
  FIELD(Hours3, DECIMAL(5, 2)) \
  FIELD(Hours4, DECIMAL(5, 2)) \
  FIELD(Hours5, DECIMAL(5, 2)) \
  FIELD(Hours6, DECIMAL(5, 2)) \
  FIELD(Hours7, DECIMAL(5, 2)) \
  FIELD(Hours8, DECIMAL(5, 2)) \
  FIELD(Hours9, DECIMAL(5, 2)) \
  FIELD(Hours10, DECIMAL(5, 2)) \
  FIELD(Hours11, DECIMAL(5, 2)) \
  FIELD(Hours12, DECIMAL(5, 2)) \
  FIELD(RateType1, STRING(1)) \
  FIELD(RateType2, STRING(1)) \
  FIELD(RateType3, STRING(1)) \
  FIELD(RateType4, STRING(1)) \
  FIELD(RateType5, STRING(1)) \
  FIELD(RateType6, STRING(1)) \
  FIELD(RateType7, STRING(1)) \
  FIELD(RateType8, STRING(1)) \
  FIELD(RateType9, STRING(1)) \
  FIELD(RateType10, STRING(1)) \
  FIELD(RateType11, STRING(1)) \
  FIELD(RateType12, STRING(1)) \
  FIELD(Rate1, DECIMAL(7, 3)) \
  FIELD(Rate2, DECIMAL(7, 3)) \
  FIELD(Rate3, DECIMAL(7, 3)) \
  FIELD(Rate4, DECIMAL(7, 3)) \
  FIELD(Rate5, DECIMAL(7, 3)) \
  FIELD(Rate6, DECIMAL(7, 3)) \
  FIELD(Rate7, DECIMAL(7, 3)) \
  FIELD(Rate8, DECIMAL(7, 3)) \
  FIELD(Rate9, DECIMAL(7, 3)) \
  FIELD(Rate10, DECIMAL(7, 3)) \
  FIELD(Rate11, DECIMAL(7, 3)) \
  FIELD(Rate12, DECIMAL(7, 3)) \
  FIELD(Pay1, DECIMAL(15, 2)) \
  FIELD(Pay2, DECIMAL(15, 2)) \
  FIELD(Pay3, DECIMAL(15, 2)) \
  FIELD(Pay4, DECIMAL(15, 2)) \
  FIELD(Pay5, DECIMAL(15, 2)) \
  FIELD(Pay6, DECIMAL(15, 2)) \
  FIELD(Pay7, DECIMAL(15, 2)) \
  FIELD(Pay8, DECIMAL(15, 2)) \
  FIELD(Pay9, DECIMAL(15, 2)) \
  FIELD(Pay10, DECIMAL(15, 2)) \
  FIELD(Pay11, DECIMAL(15, 2)) \
  FIELD(Pay12, DECIMAL(15, 2)) \
  FIELD(RateDefinition1, STRING(54)) \
  FIELD(RateDefinition2, STRING(54)) \
  FIELD(RateDefinition3, STRING(54)) \
  FIELD(RateDefinition4, STRING(54)) \
  FIELD(RateDefinition5, STRING(54)) \
  FIELD(RateDefinition6, STRING(54)) \
  FIELD(RateDefinition7, STRING(54)) \
  FIELD(RateDefinition8, STRING(54)) \
  FIELD(RateDefinition9, STRING(54)) \
  FIELD(RateDefinition10, STRING(54)) \
  FIELD(RateDefinition11, STRING(54)) \
  FIELD(RateDefinition12, STRING(54)) \
  FIELD(FullName, STRING(50)) \
  FIELD(Address1, STRING(50)) \
  FIELD(Address2, STRING(50)) \
  FIELD(Address3, STRING(50)) \
  FIELD(Address4, STRING(50)) \
  FIELD(NonNegotiable, STRING(30)) \
  FIELD(VacationWTD, DECIMAL(15, 2)) \
  FIELD(VacationHrsWTD, DECIMAL(5, 2)) \
  FIELD(SickWTD, DECIMAL(15, 2)) \
  FIELD(SickHrsWTD, DECIMAL(5, 2)) \
  FIELD(PensionWTD, DECIMAL(15, 2)) \
  FIELD(PensionHrsWTD, DECIMAL(5, 2)) \
  FIELD(Fringe1Name, STRING(20)) \
  FIELD(Fringe2Name, STRING(20)) \
  FIELD(Fringe3Name, STRING(20)) \
  FIELD(Fringe4Name, STRING(20)) \
  FIELD(Fringe5Name, STRING(20)) \
  FIELD(Fringe6Name, STRING(20)) \
  FIELD(Fringe7Name, STRING(20)) \
  FIELD(Fringe8Name, STRING(20)) \
  FIELD(Fringe9Name, STRING(20)) \
  FIELD(Fringe10Name, STRING(20)) \
  FIELD(Fringe11Name, STRING(20)) \
  FIELD(Fringe12Name, STRING(20)) \
  FIELD(Fringe1WTD, DECIMAL(15, 2)) \
  FIELD(Fringe2WTD, DECIMAL(15, 2)) \
  FIELD(Fringe3WTD, DECIMAL(15, 2)) \
  FIELD(Fringe4WTD, DECIMAL(15, 2)) \
  FIELD(Fringe5WTD, DECIMAL(15, 2)) \
  FIELD(Fringe6WTD, DECIMAL(15, 2)) \
  FIELD(Fringe7WTD, DECIMAL(15, 2)) \
  FIELD(Fringe8WTD, DECIMAL(15, 2)) \
  FIELD(Fringe9WTD, DECIMAL(15, 2)) \
  FIELD(Fringe10WTD, DECIMAL(15, 2)) \
  FIELD(Fringe11WTD, DECIMAL(15, 2)) \
  FIELD(Fringe12WTD, DECIMAL(15, 2)) \
  FIELD(Fringe1YTD, DECIMAL(15, 2)) \
  FIELD(Fringe2YTD, DECIMAL(15, 2)) \
  FIELD(Fringe3YTD, DECIMAL(15, 2)) \
  FIELD(Fringe4YTD, DECIMAL(15, 2)) \
  FIELD(Fringe5YTD, DECIMAL(15, 2)) \
  FIELD(Fringe6YTD, DECIMAL(15, 2)) \
  FIELD(Fringe7YTD, DECIMAL(15, 2)) \
  FIELD(Fringe8YTD, DECIMAL(15, 2)) \
  FIELD(Fringe9YTD, DECIMAL(15, 2)) \
  FIELD(Fringe10YTD, DECIMAL(15, 2)) \
  FIELD(Fringe11YTD, DECIMAL(15, 2)) \
  FIELD(Fringe12YTD, DECIMAL(15, 2)) \
  FIELD(FringeMessage, STRING(40)) \
  FIELD(VacationSickMessage, STRING(200)) \
  FIELD(PaycheckMessage, STRING(1000)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(PRCPRINT, PRCP, "PRCPrint", PRCPRINT_TABLE, data::kPrintedCheck)

CVN_TABLE(PRCHIST, PRCH, "PRCHist", PRCPRINT_TABLE, data::kPrintedCheck)

// A saved report setting, shared by all users of a company: the first five fields and Locked mean the
// same for every report; each report gives the option fields its own meaning (docs/ARCHITECTURE.md,
// "Report kit"). The record keeps the stored order; BarColor is the colour of the readability bars (a
// 24-bit colour value, red in the lowest byte).
#define PRLIMITS_TABLE(FIELD, KEY) \
  FIELD(LimitID, ULONG) \
  FIELD(UserID, STRING(10)) \
  FIELD(Report, STRING(30)) \
  FIELD(ReportTitle, STRING(40)) \
  FIELD(ModifyDate, DATE) \
  FIELD(SelectedEmployees, BYTE) \
  FIELD(EmployeeFrom, USHORT) \
  FIELD(EmployeeTo, USHORT) \
  FIELD(PaidEarnings, BYTE) \
  FIELD(UnpaidEarnings, BYTE) \
  FIELD(SkipNoEarnings, BYTE) \
  FIELD(IncludeGL, BYTE) \
  FIELD(IncludeJobs, BYTE) \
  FIELD(IncludeEquipment, BYTE) \
  FIELD(SelectedAccounts, BYTE) \
  FIELD(AccountFrom, STRING(12)) \
  FIELD(AccountTo, STRING(12)) \
  FIELD(SelectedEquipment, BYTE) \
  FIELD(EquipmentFrom, STRING(10)) \
  FIELD(EquipmentTo, STRING(10)) \
  FIELD(SelectedJobs, BYTE) \
  FIELD(JobFrom, STRING(10)) \
  FIELD(JobTo, STRING(10)) \
  FIELD(SelectedCostCodes, BYTE) \
  FIELD(CostCodeFrom, STRING(10)) \
  FIELD(CostCodeTo, STRING(10)) \
  FIELD(Labor, BYTE) \
  FIELD(Material, BYTE) \
  FIELD(Subcontract, BYTE) \
  FIELD(Equipment, BYTE) \
  FIELD(General, BYTE) \
  FIELD(Burden, BYTE) \
  FIELD(SelectedDates, BYTE) \
  FIELD(DateFrom, DATE) \
  FIELD(DateTo, DATE) \
  FIELD(SelectedCheckDates, BYTE) \
  FIELD(CheckDateFrom, DATE) \
  FIELD(CheckDateTo, DATE) \
  FIELD(SelectedFP, BYTE) \
  FIELD(FPFrom, USHORT) \
  FIELD(FPTo, USHORT) \
  FIELD(SelectedState, BYTE) \
  FIELD(StateID, STRING(2)) \
  FIELD(IncludeAddress, BYTE) \
  FIELD(IncludePersonalData, BYTE) \
  FIELD(IncludeEarningsSummary, BYTE) \
  FIELD(IncludeDeductionSummary, BYTE) \
  FIELD(IncludeStatesSummary, BYTE) \
  FIELD(IncludeLocalitySummary, BYTE) \
  FIELD(IncludeAddressInfo, BYTE) \
  FIELD(IncludeFringes, BYTE) \
  FIELD(IncludeOther, BYTE) \
  FIELD(IncludeTaxDeferred, BYTE) \
  FIELD(IncludeUnionFringes, BYTE) \
  FIELD(SelectedRef, BYTE) \
  FIELD(RefFrom, DECIMAL(15, 2)) \
  FIELD(RefTo, DECIMAL(15, 2)) \
  FIELD(SelectedWCID, BYTE) \
  FIELD(WCIDFrom, STRING(8)) \
  FIELD(WCIDTo, STRING(8)) \
  FIELD(SelectedCertID, BYTE) \
  FIELD(CertIDFrom, STRING(8)) \
  FIELD(CertIDTo, STRING(8)) \
  FIELD(PrintOrder, STRING(1)) \
  FIELD(PrintInactive, BYTE) \
  FIELD(PrintStatementOfCompliance, BYTE) \
  FIELD(Quarter, BYTE) \
  FIELD(StateFederal, STRING(1)) \
  FIELD(ReportType, STRING(3)) \
  FIELD(ReportBasedOn, STRING(1)) \
  FIELD(Groups, STRING(30)) \
  FIELD(LocalTax, BYTE) \
  FIELD(NonTaxDeductions, BYTE) \
  FIELD(OtherIncome, BYTE) \
  FIELD(DeferredCompensation, BYTE) \
  FIELD(PriorYear, BYTE) \
  FIELD(W2Year, USHORT) \
  FIELD(W2Filename, STRING(60)) \
  FIELD(WCReportType, BYTE) \
  FIELD(LabelFormat, STRING(10)) \
  FIELD(NameFrom, STRING(50)) \
  FIELD(NameTo, STRING(50)) \
  FIELD(FieldList, STRING(100)) \
  FIELD(Filename, STRING(100)) \
  FIELD(Locked, BYTE) \
  FIELD(ColorBars, BYTE) \
  FIELD(BarColor, LONG) \
  FIELD(Orientation, STRING(1)) \
  FIELD(ColorCoding, BYTE) \
  FIELD(CheckMessage1, STRING(100)) \
  FIELD(CheckMessage2, STRING(100)) \
  FIELD(CheckMessage3, STRING(50)) \
  FIELD(CheckMessage4, STRING(50)) \
  FIELD(TaggedCheckMessage, STRING(60)) \
  FIELD(EFilePIN, STRING(10)) \
  FIELD(NoticeMethod, BYTE) \
  FIELD(NoticeEmailHead, STRING(30)) \
  FIELD(NoticeEmailTail, STRING(10)) \
  KEY(KEYLIMITID, UNIQUE | PRIMARY | AUTO, LimitID) \
  KEY(KEYREPORT, DUP | NOCASE, Report, ReportTitle) \
  KEY(KEYMODIFYDATE, DUP, ModifyDate) \
  KEY(KEYUSERID, DUP, UserID)
CVN_TABLE(PRLIMITS, PRLIM, "PRLimits", PRLIMITS_TABLE)

// One chosen value of one value list of a saved setting (LimitFile "PRLimits" for report settings).
#define LIMLIST_TABLE(FIELD, KEY) \
  FIELD(LimitFile, STRING(10)) \
  FIELD(LimitID, ULONG) \
  FIELD(FieldName, STRING(20)) \
  FIELD(StringValue, STRING(30)) \
  FIELD(NumericValue, ULONG) \
  KEY(KEYLIMIT, DUP | NOCASE, LimitFile, LimitID, FieldName) \
  KEY(KEYNUMERIC, DUP | NOCASE, LimitFile, LimitID, FieldName, NumericValue) \
  KEY(KEYSTRING, DUP | NOCASE, LimitFile, LimitID, FieldName, StringValue)
CVN_TABLE(LIMLIST, LL, "LimList", LIMLIST_TABLE)

// A user's favourite saved setting.
#define MEMLIMIT_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(LimitID, ULONG) \
  FIELD(UserID, STRING(10)) \
  FIELD(FileName, STRING(12)) \
  FIELD(ReportName, STRING(30)) \
  FIELD(ReportTitle, STRING(40)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYUSERID, DUP, UserID, ReportName)
CVN_TABLE(MEMLIMIT, ML, "MemLimit", MEMLIMIT_TABLE)

// A saved setting of the payroll check register (Report "PR Check Register"): the first six fields
// mean what they mean in PRLIMITS; CostCodeFrom/CostCodeTo hold the first and last check number, TYPEE
// the employee identification printed (0 the number, 1 the social security number). Field names keep
// the letter case the register's settings use.
#define GLLIMITS_TABLE(FIELD, KEY) \
  FIELD(LimitID, ULONG) \
  FIELD(USERID, STRING(10)) \
  FIELD(REPORT, STRING(30)) \
  FIELD(ReportTitle, STRING(40)) \
  FIELD(MODIFYDATE, DATE) \
  FIELD(LOCKED, BYTE) \
  FIELD(AccountFrom, STRING(12)) \
  FIELD(SELECTEDDATES, BYTE) \
  FIELD(SELECTEDJOURNALS, BYTE) \
  FIELD(DATEFROM, DATE) \
  FIELD(DATETO, DATE) \
  FIELD(SELECTEDFP, BYTE) \
  FIELD(FPFROM, DECIMAL(5, 0)) \
  FIELD(FPTO, DECIMAL(5, 0)) \
  FIELD(SELECTEDCHECKS, BYTE) \
  FIELD(CostCodeFrom, STRING(10)) \
  FIELD(CostCodeTo, STRING(10)) \
  FIELD(SELECTEDREF, BYTE) \
  FIELD(TYPEE, BYTE) \
  KEY(KEYLIMITID, UNIQUE | PRIMARY | AUTO, LimitID) \
  KEY(KEYREPORT, DUP | NOCASE, REPORT, ReportTitle)
CVN_TABLE(GLLIMITS, GLL, "GLLimits", GLLIMITS_TABLE)

CVN_TABLE(CRLIMITS, CRLIMITS, "CRLimits", CVN_DATA_RECORDID_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(PRBATCH, PRB)
CVN_DECLARE_BUFFER(PRTIMHD, PRTH)
CVN_DECLARE_BUFFER(PRTIMHD, PRTH1)  // PRTIMHDALIAS
CVN_DECLARE_BUFFER(PRTIMDET, PRTD)
CVN_DECLARE_BUFFER(PRTIMDET, PRTDA)  // PRTIMDETALIAS
CVN_DECLARE_BUFFER(PRTIMHDJ, PRTHJ)
CVN_DECLARE_BUFFER(PRHCKDET, PRHCD)
CVN_DECLARE_BUFFER(PRTRANS, PRTR)
CVN_DECLARE_BUFFER(PRTRANS, PRTR1)  // PRTRANSALIAS
CVN_DECLARE_BUFFER(PRTDED, PRTRD)
CVN_DECLARE_BUFFER(PRTFRNG, PRTF)
CVN_DECLARE_BUFFER(PRDETAIL, PRDET)
CVN_DECLARE_BUFFER(PRCPRINT, PRCP)
CVN_DECLARE_BUFFER(PRCHIST, PRCH)
CVN_DECLARE_BUFFER(PRLIMITS, PRLIM)
CVN_DECLARE_BUFFER(LIMLIST, LL)
CVN_DECLARE_BUFFER(MEMLIMIT, ML)
CVN_DECLARE_BUFFER(GLLIMITS, GLL)
CVN_DECLARE_BUFFER(CRLIMITS, CRLIMITS)
