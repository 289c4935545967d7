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
  FIELD(VacationPayCostCode, STRING(14)) \
  FIELD(SickPayCostCode, STRING(14)) \
  FIELD(AccountsPayable, STRING(12)) \
  FIELD(SubcontractsPayable, STRING(12)) \
  FIELD(RetentionPayable, STRING(12)) \
  FIELD(AccountsReceivable, STRING(12)) \
  FIELD(RetentionReceivable, STRING(12)) \
  FIELD(LaborCostsOpenJobs, STRING(12)) \
  FIELD(MaterialCostsOpenJobs, STRING(12)) \
  FIELD(SubcontractCostsOpenJobs, STRING(12)) \
  FIELD(EquipmentCostsOpenJobs, STRING(12)) \
  FIELD(GeneralCostsOpenJobs, STRING(12)) \
  FIELD(BurdenCostsOpenJobs, STRING(12)) \
  FIELD(JobIncomeOpenJobs, STRING(12)) \
  FIELD(CurrentEarnings, STRING(12)) \
  KEY(KEYCOMPANYNAME, DUP, CompanyName)
CVN_TABLE(SYSTEMS, SYS, "Systems", SYSTEMS_TABLE)

CVN_TABLE(CONTROL, CTRL, "Control", CVN_DATA_RECORDID_TABLE)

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

CVN_TABLE(POSTLOG, PLG, "PostLog", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(CHECKLOG, CHKL, "CheckLog", CVN_DATA_RECORDID_TABLE)

CVN_TABLE(EMAILLOG, EML, "EmailLog", CVN_DATA_RECORDID_TABLE)

#define NETUSER_TABLE(FIELD, KEY) \
  FIELD(UserID, STRING(3)) \
  FIELD(CompanyID, STRING(5)) \
  KEY(KEYUSERCOMPANY, UNIQUE | PRIMARY, UserID, CompanyID)
CVN_TABLE(NETUSER, NET, "NetUser", NETUSER_TABLE)

#define NOTES_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYEMPLOYEEID, DUP, EmployeeID)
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
