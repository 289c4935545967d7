// The payables tables payroll reads: vendors, posted invoices and the payments of invoices. They
// stand in for the payables module's own tables with the fields the e-mail of payment notices reads.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// A vendor: its name, the e-mail address payment notices go to, and the contact they greet.
#define APVENDOR_TABLE(FIELD, KEY) \
  FIELD(VendorID, ULONG) \
  FIELD(Name, STRING(50)) \
  FIELD(Email, STRING(60)) \
  FIELD(ContactName, STRING(40)) \
  KEY(KEYVENDORID, UNIQUE | PRIMARY | AUTO, VendorID)
CVN_TABLE(APVENDOR, APV, "APVendor", APVENDOR_TABLE)

// A posted invoice: InvoiceType "T" a trade invoice, any other a subcontract invoice; Voided 1: the
// invoice was voided, and its payments are left out of the check runs to e-mail.
#define APINV_TABLE(FIELD, KEY) \
  FIELD(InvoiceID, ULONG) \
  FIELD(VendorID, ULONG) \
  FIELD(InvoiceNumber, STRING(30)) \
  FIELD(InvoiceDate, DATE) \
  FIELD(InvoiceType, STRING(1)) \
  FIELD(Voided, BYTE) \
  KEY(KEYINVOICEID, UNIQUE | PRIMARY | AUTO, InvoiceID)
CVN_TABLE(APINV, API, "APInv", APINV_TABLE)

// What one payment paid of one invoice: the check number ("EFT..." for an electronic funds
// transfer), the amount, the payment type (0 a check or transfer, 3 a credit card), the payment's
// date and journal, and GLTransID, the ledger line of the payment (its GLT:RecordID).
#define APINVPMT_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(InvoiceID, ULONG) \
  FIELD(CheckNumber, STRING(15)) \
  FIELD(AmountPaid, DECIMAL(15, 2)) \
  FIELD(PaymentType, BYTE) \
  FIELD(PaymentDate, DATE) \
  FIELD(JournalNo, ULONG) \
  FIELD(GLTransID, ULONG) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYCHECKNUMBER, DUP, CheckNumber) \
  KEY(KEYINVOICEID, DUP, InvoiceID)
CVN_TABLE(APINVPMT, APIP, "APInvPmt", APINVPMT_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(APVENDOR, APV)
CVN_DECLARE_BUFFER(APINV, API)
CVN_DECLARE_BUFFER(APINVPMT, APIP)
