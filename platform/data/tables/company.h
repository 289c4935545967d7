// Tables of the program's own beside the suite's: the company's identity, the sessions signed on to
// the company with their posting marks, and the register of the check and journal numbers given out.
// They are not among the tables the payroll module's start-up hands over (tables()); the company's
// database holds them all the same (companyDictionary()).
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// The company's identity: one row (RecordID 1), made when a user first signs on. CompanyID is the id
// every session of the company works under (COMPANYID), through whichever folder the company is
// opened; it is taken from the name of the folder it was first opened through.
#define COMPANYINFO_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(CompanyID, STRING(5)) \
  FIELD(Created, DATE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY, RecordID)
CVN_TABLE(COMPANYINFO, COINF, "CompanyInfo", COMPANYINFO_TABLE)

// A program signed on to the company: one row from sign-on to sign-off, with the posting mark the
// session holds (blank: none). What tells whether the session still runs: on the server store the
// session lock named SessionID (ServerSession 1); otherwise the process (Host, BootID, ProcessSpace: the
// machine, its start and the space its process ids count in; ProcessID and ProcessStart, the process's
// start in clock ticks since the machine started).
#define NETSESSION_TABLE(FIELD, KEY) \
  FIELD(SessionID, ULONG) \
  FIELD(UserID, STRING(3)) \
  FIELD(CompanyID, STRING(5)) \
  FIELD(PostingMark, STRING(30)) \
  FIELD(ServerSession, BYTE) \
  FIELD(Host, STRING(64)) \
  FIELD(BootID, STRING(36)) \
  FIELD(ProcessSpace, STRING(32)) \
  FIELD(ProcessID, ULONG) \
  FIELD(ProcessStart, DECIMAL(18, 0)) \
  FIELD(SignOnDate, DATE) \
  FIELD(SignOnTime, TIME) \
  KEY(KEYSESSIONID, UNIQUE | PRIMARY, SessionID) \
  KEY(KEYCOMPANYUSER, DUP, CompanyID, UserID)
CVN_TABLE(NETSESSION, NSES, "NetSession", NETSESSION_TABLE)

// Numbers that may be given out once only. Kind "C": a check or voucher number paid from an account
// (the checking account, or the direct-deposit cash account for "DD" vouchers), with the employee, the
// check date and the journal of the posting that paid it; every transaction of that check carries the
// number. Kind "J": a payroll journal number (Number and Journal both hold it; no account). The unique
// key is what refuses a number used a second time, whoever writes it.
#define PRNUMBERS_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Kind, STRING(1)) \
  FIELD(Account, STRING(12)) \
  FIELD(Number, STRING(15)) \
  FIELD(EmployeeID, USHORT) \
  FIELD(CheckDate, DATE) \
  FIELD(Journal, LONG) \
  FIELD(UserID, STRING(3)) \
  FIELD(Date, DATE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYNUMBER, UNIQUE, Kind, Account, Number)
CVN_TABLE(PRNUMBERS, PRNUM, "PRNumbers", PRNUMBERS_TABLE)

// clang-format on

CVN_DECLARE_BUFFER(COMPANYINFO, COINF)
CVN_DECLARE_BUFFER(NETSESSION, NSES)
CVN_DECLARE_BUFFER(PRNUMBERS, PRNUM)
