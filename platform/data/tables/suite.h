// The suite's common tables: company and control records, users and their logs, notes, images,
// drop lists, work files of imports and exports, the contact manager.
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// PayrollState: the company's default payroll state; EmpChangeNotes: 0 no change history, 1 written
// without asking, other values asked first; DocumentFolder: the company's document folder.
#define SYSTEMS_TABLE(FIELD, KEY) \
  FIELD(CompanyName, STRING(40)) \
  FIELD(Address1, STRING(40)) \
  FIELD(Address2, STRING(40)) \
  FIELD(City, STRING(20)) \
  FIELD(State, STRING(2)) \
  FIELD(Zip, STRING(10)) \
  FIELD(PayrollType, BYTE) \
  FIELD(PayrollState, STRING(2)) \
  FIELD(EmpChangeNotes, BYTE) \
  FIELD(RateChangeWording, BYTE) \
  FIELD(VacationTitle, STRING(20)) \
  FIELD(SickTitle, STRING(20)) \
  FIELD(PensionTitle, STRING(20)) \
  FIELD(DocumentFolder, STRING(250)) \
  FIELD(TrackPremium, BYTE) \
  FIELD(RegularHoursLimit, USHORT) \
  FIELD(VacationPay, STRING(12)) \
  FIELD(SickPay, STRING(12)) \
  FIELD(PensionPay, STRING(12)) \
  FIELD(SSLIMIT, DECIMAL(15, 2)) \
  FIELD(FedAPInvoices, BYTE) \
  FIELD(FEDTAXVENDORID, ULONG) \
  FIELD(FEDTAXBATCH, USHORT) \
  FIELD(SSVENDORID, ULONG) \
  FIELD(SSBATCH, USHORT) \
  FIELD(MCVENDORID, ULONG) \
  FIELD(MCBATCH, USHORT) \
  FIELD(FEDUNEMPVENDORID, ULONG) \
  FIELD(FEDUNEMPBATCH, USHORT) \
  FIELD(PRCommissions, BYTE) \
  FIELD(CertIDOption, BYTE) \
  FIELD(FedUnempRate, DECIMAL(5, 3)) \
  KEY(KEYCOMPANYNAME, DUP, CompanyName)
CVN_TABLE(SYSTEMS, SYS, "Systems", SYSTEMS_TABLE)

#define CONTROL_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(SystemPassword, STRING(20)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(CONTROL, CTRL, "Control", CONTROL_TABLE)

// EmployeeTabs: one character per tab of the employee form, "0" hides the tab; WageAccess: nonzero
// shows wage information; EmployeeAccess: 0 makes the employee list read-only.
#define USERFILE_TABLE(FIELD, KEY) \
  FIELD(UserID, STRING(3)) \
  FIELD(EmployeeTabs, STRING(20)) \
  FIELD(WageAccess, BYTE) \
  FIELD(EmployeeAccess, BYTE) \
  FIELD(ShowPayAmounts, BYTE) \
  FIELD(ExecutivePayroll, BYTE) \
  FIELD(EmailMessage, STRING(500)) \
  FIELD(PostPayroll, BYTE) \
  FIELD(EnterHandchecks, BYTE) \
  FIELD(EnterVoids, BYTE) \
  FIELD(BackupBeforePost, BYTE) \
  FIELD(FirstName, STRING(20)) \
  FIELD(LastName, STRING(20)) \
  FIELD(BackupFolder, STRING(250)) \
  FIELD(BackupsKept, USHORT) \
  KEY(KEYUSERID, UNIQUE | PRIMARY, UserID)
CVN_TABLE(USERFILE, USR, "UserFile", USERFILE_TABLE)

#define USERDEF_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(File, STRING(10)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYFILE, DUP, File)
CVN_TABLE(USERDEF, USD, "UserDef", USERDEF_TABLE)

#define USERLOG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(UserID, STRING(3)) \
  FIELD(Date, DATE) \
  FIELD(Time, TIME) \
  FIELD(Area, STRING(40)) \
  FIELD(Text, STRING(100)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(USERLOG, USL, "UserLog", USERLOG_TABLE)

// The posting log: printed instant checks, hand checks deleted after their instant check was
// printed ("D"), and postings. The audit fields carry what the paycheck run's rows carry.
#define POSTLOG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Action, STRING(1)) \
  FIELD(Text, STRING(256)) \
  FIELD(UserID, STRING(3)) \
  FIELD(Date, DATE) \
  FIELD(Time, TIME) \
  FIELD(AuditNumber, LONG) \
  FIELD(AuditRate, DECIMAL(7, 2)) \
  FIELD(AuditText, STRING(20)) \
  FIELD(AuditDate, DATE) \
  FIELD(AuditUsers, LONG) \
  FIELD(AuditCode, STRING(9)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(POSTLOG, PLG, "PostLog", POSTLOG_TABLE)

CVN_TABLE(CHECKLOG, CHKL, "CheckLog", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(EMAILLOG, EML, "EmailLog", CVN_DATA_RECORDID_TABLE)

#define NETUSER_TABLE(FIELD, KEY) \
  FIELD(UserID, STRING(3)) \
  FIELD(CompanyID, STRING(5)) \
  FIELD(ActiveCompany, STRING(50)) \
  FIELD(PostingMark, STRING(30)) \
  KEY(KEYUSERCOMPANY, UNIQUE | PRIMARY, UserID, CompanyID)
CVN_TABLE(NETUSER, NET, "NetUser", NETUSER_TABLE)

#define NOTES_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(Filename, STRING(10)) \
  FIELD(EntityID, STRING(20)) \
  FIELD(Note, STRING(250)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID) \
  KEY(KEYENTITYID, DUP, Filename, EntityID)
CVN_TABLE(NOTES, NOTE, "Notes", NOTES_TABLE)

#define IMAGES_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Type, STRING(15)) \
  FIELD(NumericID, ULONG) \
  FIELD(IDRange, STRING(20)) \
  FIELD(Caption, STRING(50)) \
  FIELD(ImageType, STRING(10)) \
  FIELD(FileName, STRING(250)) \
  FIELD(FileDate, DATE) \
  FIELD(FileTime, TIME) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTYPENUMERICID, DUP, Type, NumericID)
CVN_TABLE(IMAGES, IMG, "Images", IMAGES_TABLE)

#define DROPLIST_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(FieldName, STRING(20)) \
  FIELD(StringVal, STRING(30)) \
  FIELD(UserID, STRING(3)) \
  FIELD(DateAdded, DATE) \
  FIELD(Color, LONG) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYFIELDNAME, DUP, FieldName)
CVN_TABLE(DROPLIST, DPL, "DropList", DROPLIST_TABLE)

CVN_TABLE(IMPORT, IMP, "Import", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(EXPORT, XPT, "Export", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(AATRIX, AUF, "Aatrix", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(CONVERTLOG, CONVERTLOG, "ConvertLog", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(PHONE, PHONE, "Phone", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(CONTACT, CONTACT, "Contact", CVN_DATA_RECORDID_TABLE)

#define CMMASTER_TABLE(FIELD, KEY) \
  FIELD(EntityType, STRING(10)) \
  FIELD(EntityID, ULONG) \
  KEY(KEYENTITYID, DUP, EntityType, EntityID)
CVN_TABLE(CMMASTER, CMM, "CMMaster", CMMASTER_TABLE)

CVN_TABLE(CMACT, CMACT, "CMAct", CVN_DATA_RECORDID_TABLE)
// clang-format on

CVN_DECLARE_BUFFER(SYSTEMS, SYS)
CVN_DECLARE_BUFFER(CONTROL, CTRL)
CVN_DECLARE_BUFFER(USERFILE, USR)
CVN_DECLARE_BUFFER(USERDEF, USD)
CVN_DECLARE_BUFFER(USERLOG, USL)
CVN_DECLARE_BUFFER(POSTLOG, PLG)
CVN_DECLARE_BUFFER(CHECKLOG, CHKL)
CVN_DECLARE_BUFFER(EMAILLOG, EML)
CVN_DECLARE_BUFFER(NETUSER, NET)
CVN_DECLARE_BUFFER(NOTES, NOTE)
CVN_DECLARE_BUFFER(IMAGES, IMG)
CVN_DECLARE_BUFFER(DROPLIST, DPL)
CVN_DECLARE_BUFFER(IMPORT, IMP)
CVN_DECLARE_BUFFER(EXPORT, XPT)
CVN_DECLARE_BUFFER(AATRIX, AUF)
CVN_DECLARE_BUFFER(CONVERTLOG, CONVERTLOG)
CVN_DECLARE_BUFFER(PHONE, PHONE)
CVN_DECLARE_BUFFER(CONTACT, CONTACT)
CVN_DECLARE_BUFFER(CMMASTER, CMM)
CVN_DECLARE_BUFFER(CMACT, CMACT)
