// Small tables for the table layer's tests.
#pragma once

#include "platform/db/file.h"
#include "platform/db/view.h"

#define TESTEMP_TABLE(FIELD, KEY)                                 \
  FIELD(EmployeeID, USHORT)                                       \
  FIELD(LastName, STRING(20))                                     \
  FIELD(FirstName, STRING(20))                                    \
  FIELD(Status, BYTE)                                             \
  FIELD(Rate, DECIMAL(15, 2))                                     \
  FIELD(Wide, DECIMAL(31, 16))                                    \
  FIELD(Hired, DATE)                                              \
  FIELD(Amounts, DECIMAL(7, 2), DIM(4))                           \
  FIELD(Grid, SHORT, DIM(2, 3))                                   \
  FIELD(Filler1, FILLER(6))                                       \
  FIELD(Salary, REAL)                                             \
  FIELD(Code, CSTRING(8))                                         \
  KEY(KEYEMPLOYEEID, UNIQUE | PRIMARY | AUTO, EmployeeID)         \
  KEY(KEYEMPLOYEENAME, DUP | NOCASE, LastName, FirstName)         \
  KEY(KEYSTATUSDOWN, DUP, Status, -EmployeeID)                    \
  KEY(KEYRATE, DUP, Rate)                                         \
  KEY(KEYWIDE, DUP, Wide)
CVN_TABLE(TESTEMP, TE, "TestEmp", TESTEMP_TABLE)

#define TESTTRANS_TABLE(FIELD, KEY)                               \
  FIELD(TransID, ULONG)                                           \
  FIELD(EmployeeID, USHORT)                                       \
  FIELD(Amount, DECIMAL(15, 2))                                   \
  FIELD(Paid, BYTE)                                               \
  FIELD(Memo, STRING(10))                                         \
  KEY(KEYTRANSID, UNIQUE | AUTO, TransID)                         \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID, -TransID)
CVN_TABLE(TESTTRANS, TR, "TestTrans", TESTTRANS_TABLE)

// Auto-numbered within a group: the line number counts per employee.
#define TESTLINE_TABLE(FIELD, KEY)                                \
  FIELD(EmployeeID, USHORT)                                       \
  FIELD(LineNo, LONG)                                             \
  FIELD(Text, STRING(12))                                         \
  KEY(KEYEMPLOYEELINE, UNIQUE | AUTO, EmployeeID, LineNo)
CVN_TABLE(TESTLINE, TL, "TestLine", TESTLINE_TABLE)

CVN_DECLARE_BUFFER(TESTEMP, TE)
CVN_DECLARE_BUFFER(TESTEMP, TE1)
CVN_DECLARE_BUFFER(TESTTRANS, TR)
CVN_DECLARE_BUFFER(TESTLINE, TL)

namespace dbtest {

// A company folder of its own, removed afterwards.
struct TempFolder {
  std::string path;
  TempFolder();
  ~TempFolder();
};

db::Dictionary testDictionary();

}  // namespace dbtest
