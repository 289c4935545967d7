// General ledger tables.
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// NextCheckNumber, NextVoucherNumber: the numbers the next check and direct-deposit voucher drawn on
// the account receive (the paycheck window offers them). AccountType: "A" asset, "L" liability, "Q"
// equity, "I" income, "E" expense (blank: not said).
#define GLMASTER_TABLE(FIELD, KEY) \
  FIELD(Account, STRING(12)) \
  FIELD(Description, STRING(40)) \
  FIELD(NextCheckNumber, DECIMAL(15, 0)) \
  FIELD(NextVoucherNumber, DECIMAL(9, 0)) \
  FIELD(AccountType, STRING(1)) \
  KEY(KEYACCOUNT, UNIQUE | PRIMARY, Account)
CVN_TABLE(GLMASTER, GLM, "GLMaster", GLMASTER_TABLE)

// A fiscal period: its label, first and last day, status ("O" open), description, its quarter of the
// year (1 to 4) and a flag (1: the period is not counted in the quarter-end reports).
#define GLFISCAL_TABLE(FIELD, KEY) \
  FIELD(FiscalPeriod, USHORT) \
  FIELD(Label, STRING(5)) \
  FIELD(StartDate, DATE) \
  FIELD(EndDate, DATE) \
  FIELD(Status, STRING(1)) \
  FIELD(Description, STRING(30)) \
  FIELD(Quarter, BYTE) \
  FIELD(PeriodFlag, BYTE) \
  KEY(KEYFISCALPERIODDOWN, UNIQUE | PRIMARY, -FiscalPeriod) \
  KEY(KEYFISCALPERIODUP, UNIQUE, FiscalPeriod)
CVN_TABLE(GLFISCAL, GLF, "GLFiscal", GLFISCAL_TABLE)

// The bank of a checking account: its check format ("Default" when none was chosen), the user-designed
// check form file, the bank's name and address, routing and account numbers.
#define GLBANK_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Account, STRING(12)) \
  FIELD(CheckFormat, STRING(10)) \
  FIELD(CheckFormFile, STRING(250)) \
  FIELD(BankName, STRING(40)) \
  FIELD(Address1, STRING(40)) \
  FIELD(Address2, STRING(40)) \
  FIELD(City, STRING(20)) \
  FIELD(State, STRING(2)) \
  FIELD(Zip, STRING(10)) \
  FIELD(Routing, STRING(20)) \
  FIELD(AccountNumber, STRING(20)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYACCOUNT, DUP, Account)
// The bank's routing and account numbers of a cash account: read by the users who may see pay (the
// paycheck run prints them).
CVN_TABLE(GLBANK, GLBK, "GLBank", GLBANK_TABLE, {.read = data::kSeePay, .kept = "Routing AccountNumber"})

// An account's balance at the end of a fiscal period: every ledger line of the account dated in that
// period or before it.
#define GLBAL_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Account, STRING(12)) \
  FIELD(FiscalPeriod, USHORT) \
  FIELD(Balance, DECIMAL(15, 2)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYACCOUNTPERIOD, UNIQUE, Account, FiscalPeriod)
CVN_TABLE(GLBAL, GLBAL, "GLBal", GLBAL_TABLE)

// A ledger transaction line: Amount is a debit when positive, a credit when negative; Source "PR"
// for lines the payroll posting writes, with the payroll journal number and the check number.
// EmployeeID: the employee of a paycheck's line (0 on other lines), PRTransID its payroll
// transaction; VendorID: the vendor of a payables payment's line; InvoiceID: on a payment's lines
// other than the payment's own, the invoice they settle (a payment notice is written only for lines
// where it is 0). Companies made before JournalNo keep their lines' journal numbers in the column
// "Journal", which is no longer read; those lines have JournalNo 0.
// SourceKind: 1 the line comes from the posted receivable invoice InvoiceID, 2 from the unposted one,
// 0 neither (EmployeeID then names the employee a line is billed for, when it is not 0).
#define GLTRANS_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Account, STRING(12)) \
  FIELD(Date, DATE) \
  FIELD(Amount, DECIMAL(15, 2)) \
  FIELD(Description, STRING(60)) \
  FIELD(CheckNo, STRING(15)) \
  FIELD(JournalNo, DECIMAL(7, 0)) \
  FIELD(Source, STRING(2)) \
  FIELD(VendorID, ULONG) \
  FIELD(EmployeeID, ULONG) \
  FIELD(InvoiceID, ULONG) \
  FIELD(PRTransID, LONG) \
  FIELD(SourceKind, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYCHECKNO, DUP, CheckNo) \
  KEY(KEYACCOUNT, DUP, Account, Date) \
  KEY(KEYJOURNALNO, DUP, JournalNo) \
  KEY(KEYPRTRANSID, DUP, PRTransID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
// A ledger line names the employee and the check it was posted for: its amount is read, and the lines
// are written (by posting), by the users who may see pay.
CVN_TABLE(GLTRANS, GLT, "GLTrans", GLTRANS_TABLE, {.read = data::kSeePay, .kept = "Amount", .write = data::kSeePay})

CVN_TABLE(GLTRANSGROUP, GLTRANSGROUP, "GLTRANSGROUP", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLLOAN, GLLOAN, "GLLOAN", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLAMORT, GLAMORT, "GLAMORT", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLCGROUP, GLCGROUP, "GLCGROUP", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLCGMEM, GLCGMEM, "GLCGMEM", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLSUBACT, GLSUBACT, "GLSUBACT", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLRECTRN, GLRECTRN, "GLRECTRN", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLSTMT, GLSTMT, "GLSTMT", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLDEPMEM, GLDEPMEM, "GLDEPMEM", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLTRANSB, GLTRANSB, "GLTRANSB", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLGRPMEM, GLGRPMEM, "GLGRPMEM", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLREC, GLREC, "GLREC", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLBATCH, GLBATCH, "GLBATCH", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLDEPR, GLDEPR, "GLDEPR", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(GLGROUP, GLGROUP, "GLGROUP", CVN_DATA_RECORDID_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(GLMASTER, GLM)
CVN_DECLARE_BUFFER(GLFISCAL, GLF)
CVN_DECLARE_BUFFER(GLBANK, GLBK)
CVN_DECLARE_BUFFER(GLBAL, GLBAL)
CVN_DECLARE_BUFFER(GLTRANS, GLT)
CVN_DECLARE_BUFFER(GLTRANSGROUP, GLTRANSGROUP)
CVN_DECLARE_BUFFER(GLLOAN, GLLOAN)
CVN_DECLARE_BUFFER(GLAMORT, GLAMORT)
CVN_DECLARE_BUFFER(GLCGROUP, GLCGROUP)
CVN_DECLARE_BUFFER(GLCGMEM, GLCGMEM)
CVN_DECLARE_BUFFER(GLSUBACT, GLSUBACT)
CVN_DECLARE_BUFFER(GLRECTRN, GLRECTRN)
CVN_DECLARE_BUFFER(GLSTMT, GLSTMT)
CVN_DECLARE_BUFFER(GLDEPMEM, GLDEPMEM)
CVN_DECLARE_BUFFER(GLTRANSB, GLTRANSB)
CVN_DECLARE_BUFFER(GLGRPMEM, GLGRPMEM)
CVN_DECLARE_BUFFER(GLREC, GLREC)
CVN_DECLARE_BUFFER(GLBATCH, GLBATCH)
CVN_DECLARE_BUFFER(GLDEPR, GLDEPR)
CVN_DECLARE_BUFFER(GLGROUP, GLGROUP)
