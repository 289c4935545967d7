// The suite's common tables: company and control records, users and their logs, notes, images,
// drop lists, work files of imports and exports, the contact manager.
//
// Tables declared with CVN_DATA_RECORDID_TABLE hold only their record id for now; each grows
// (with a list macro of its own) as the procedures that use it are built.
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// The company record is the first row in stored order. Federal settings: rates are percentages
// (6.2 is 6.2 %), amounts whole currency; the Canadian settings keep the Canada Pension Plan in the
// Social Security fields and Employment Insurance in the Medicare fields.
// CheckCopies: two digits, the units the copies of each check, the tens the copies of each
// blank-paper voucher (0: as checks); SSNOnCheck 1 shows the full social security number on stubs;
// OmitDollars leaves the word "Dollars" out of amounts in words (and marks amounts that are not in
// dollars: the check layouts then take the currency's picture); OmitCheckNumbers 1 prints no check
// number on the faces of checks and void checks (stubs and vouchers keep theirs).
// PayrollState: the company's default payroll state; EmpChangeNotes: 0 no change history, 1 written
// without asking, other values asked first; DocumentFolder: the company's document folder.
// DDCashAccount: the direct-deposit cash account; MissingAccounts: the account postings without one
// go to; CurrentFiscalPeriod and CurrentFPLabel: the company's current fiscal period.
// LastJournalNo: the journal the last paycheck posting wrote.
// IndustryDescription, SIC and NAICS: the establishment's industry as the OSHA summary asks it (a
// description, the four-digit Standard Industrial Classification, the six-digit North American
// Industry Classification).
// CertIDOption 1 keeps the employee's certified class off new timesheet lines; CertRateSource 1 takes
// the prevailing rates of a line's certified class from the class table (PRCERT), 0 from the job's
// wage rates (JCWAGE) and union tables.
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
  FIELD(FedTaxID, STRING(12)) \
  FIELD(FederalTax, STRING(12)) \
  FIELD(EXEMPTIONAMT, DECIMAL(15, 2)) \
  FIELD(SSDeduct, STRING(12)) \
  FIELD(SSAccrual, STRING(12)) \
  FIELD(SSRATE, DECIMAL(5, 3)) \
  FIELD(SSLIMIT, DECIMAL(15, 2)) \
  FIELD(SSRATE2, DECIMAL(5, 3)) \
  FIELD(MCDeduct, STRING(12)) \
  FIELD(MCAccrual, STRING(12)) \
  FIELD(MCRATE, DECIMAL(5, 3)) \
  FIELD(MCLIMIT, DECIMAL(15, 2)) \
  FIELD(MCADDITIONALRATE, DECIMAL(5, 2)) \
  FIELD(MCADDITIONALTHRESHOLD, ULONG) \
  FIELD(T2Deduct, STRING(12)) \
  FIELD(T2Accrual, STRING(12)) \
  FIELD(T2EMPLERATE, DECIMAL(5, 3)) \
  FIELD(T2EMPLRRATE, DECIMAL(5, 3)) \
  FIELD(T2EMPLELIMIT, DECIMAL(15, 2)) \
  FIELD(T2EMPLRLIMIT, DECIMAL(15, 2)) \
  FIELD(FedUnempAcct, STRING(12)) \
  FIELD(FEDUNEMPRATE, DECIMAL(5, 3)) \
  FIELD(FEDUNEMPLIMIT, DECIMAL(15, 2)) \
  FIELD(ROUNDFEDERALTAX, BYTE) \
  FIELD(SINGLESTDDEDUCTION, DECIMAL(15, 2)) \
  FIELD(MARRIEDSTDDEDUCTION, DECIMAL(15, 2)) \
  FIELD(NONRESIDENTALIENAMOUNT, DECIMAL(9, 2)) \
  FIELD(CANEMPCREDIT, DECIMAL(7, 2)) \
  FIELD(CPPBASICEXEMPTION, DECIMAL(7, 2)) \
  FIELD(EIEMPLOYERRATE, DECIMAL(5, 2)) \
  FIELD(TrackPremium, BYTE) \
  FIELD(RegularHoursLimit, USHORT) \
  FIELD(PRChecking, STRING(12)) \
  FIELD(AuditRate, DECIMAL(5, 2)) \
  FIELD(AuditDate, DATE) \
  FIELD(WagesPayable, STRING(12)) \
  FIELD(PremiumEarnings, STRING(14)) \
  FIELD(OfficeAccrualsFICA, STRING(12)) \
  FIELD(OfficeAccrualsUnemployement, STRING(12)) \
  FIELD(OfficeAccrualsWorkComp, STRING(12)) \
  FIELD(OfficeAccrualsLiability, STRING(12)) \
  FIELD(OfficeAccrualsMatch, STRING(12)) \
  FIELD(UnionAccrualsNonJob, STRING(14)) \
  FIELD(EquipmentAccrualsFICA, STRING(12)) \
  FIELD(EquipmentAccrualsUnemployment, STRING(12)) \
  FIELD(EquipmentAccrualsWorkComp, STRING(12)) \
  FIELD(EquipmentAccrualsLiability, STRING(12)) \
  FIELD(EquipmentAccrualsMatch, STRING(12)) \
  FIELD(FieldAccrualsFICA, STRING(14)) \
  FIELD(FieldAccrualsUnemployment, STRING(14)) \
  FIELD(FieldAccrualsWorkComp, STRING(14)) \
  FIELD(FieldAccrualsLiability, STRING(14)) \
  FIELD(FieldAccrualsMatch, STRING(12)) \
  FIELD(UnionAccruals, STRING(14)) \
  FIELD(VacationPay, STRING(12)) \
  FIELD(SickPay, STRING(12)) \
  FIELD(PensionPay, STRING(12)) \
  FIELD(VacationPayCostCode, STRING(14)) \
  FIELD(SickPayCostCode, STRING(14)) \
  FIELD(PensionPayCostCode, STRING(14)) \
  FIELD(FEDTAXVENDORID, ULONG) \
  FIELD(FEDTAXBATCH, USHORT) \
  FIELD(FEDTAXCREATENEW, BYTE) \
  FIELD(SSVENDORID, ULONG) \
  FIELD(SSBATCH, USHORT) \
  FIELD(SSCREATENEW, BYTE) \
  FIELD(MCVENDORID, ULONG) \
  FIELD(MCBATCH, USHORT) \
  FIELD(MCCREATENEW, BYTE) \
  FIELD(FEDUNEMPVENDORID, ULONG) \
  FIELD(FEDUNEMPBATCH, USHORT) \
  FIELD(FEDUNEMPCREATENEW, BYTE) \
  FIELD(FedAPInvoices, BYTE) \
  FIELD(PRCommissions, BYTE) \
  FIELD(CertIDOption, BYTE) \
  FIELD(CertRateSource, BYTE) \
  FIELD(Phone, STRING(20)) \
  FIELD(Fax, STRING(20)) \
  FIELD(CheckCopies, BYTE) \
  FIELD(CollateChecks, BYTE) \
  FIELD(SSNOnCheck, BYTE) \
  FIELD(ShowVacationHours, BYTE) \
  FIELD(ShowSickHours, BYTE) \
  FIELD(OmitDollars, BYTE) \
  FIELD(OmitCheckNumbers, BYTE) \
  FIELD(CheckFormat, STRING(10)) \
  FIELD(CheckFormFile, STRING(250)) \
  FIELD(LaserPrintHeight, BYTE) \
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
  FIELD(DDCashAccount, STRING(12)) \
  FIELD(MissingAccounts, STRING(12)) \
  FIELD(CurrentFiscalPeriod, DECIMAL(5, 0)) \
  FIELD(CurrentFPLabel, STRING(5)) \
  FIELD(LastJournalNo, ULONG) \
  FIELD(IndustryDescription, STRING(30)) \
  FIELD(SIC, STRING(4)) \
  FIELD(NAICS, STRING(6)) \
  /* Canada: the CPP base rate, the second additional rate (CPP2) and its additional maximum earnings */ \
  FIELD(CPPBASERATE, DECIMAL(5, 3)) \
  FIELD(CPP2RATE, DECIMAL(5, 3)) \
  FIELD(CPP2LIMIT, DECIMAL(15, 2)) \
  KEY(KEYCOMPANYNAME, DUP, CompanyName)
CVN_TABLE(SYSTEMS, SYS, "Systems", SYSTEMS_TABLE)

// The suite's control record. AdvisePosting: the company's posting advice, read at sign-on into
// ADVISEPOSTING (0 none; 1 Print Paychecks tells the company's other users and programs; 2 it also
// asks for the posting clearance while others are signed on).
#define CONTROL_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(SystemPassword, STRING(20)) \
  FIELD(SiteID, STRING(30)) \
  FIELD(AdvisePosting, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(CONTROL, CTRL, "Control", CONTROL_TABLE)

// EmployeeTabs: one character per tab of the employee form, "0" hides the tab; WageAccess: nonzero
// shows wage information; EmployeeAccess: 0 makes the employee list read-only. Read at sign-on into
// the data module's globals: ExecutivePayroll (nonzero: executive employees may be changed, EXECPR),
// LogUserActivity (GLO:LOGUSERACTIVITY; 2 makes lists and forms write user-log rows), StartX and
// StartY (where windows open, window units), OpenMax (1: lists open MaxHeight high; OPENMAX, MAXHEIGHT).
// ShowHoursEntered: the timesheet line forms open with their hours-entered panel shown;
// CommissionAccess: the user may draw other pay from receivables commissions. EditUnions: nonzero lets
// the user add, change and delete unions, wage tables and fringe benefits. ManageUsers: nonzero lets
// the user add, change and remove the company's users and set their rights (the host's Users window
// and its --users command).
#define USERFILE_TABLE(FIELD, KEY) \
  FIELD(UserID, STRING(3)) \
  FIELD(EmployeeTabs, STRING(20)) \
  FIELD(WageAccess, BYTE) \
  FIELD(EmployeeAccess, BYTE) \
  FIELD(ExecutivePayroll, BYTE) \
  FIELD(LogUserActivity, BYTE) \
  FIELD(StartX, LONG) \
  FIELD(StartY, LONG) \
  FIELD(OpenMax, BYTE) \
  FIELD(MaxHeight, LONG) \
  FIELD(ShowPayAmounts, BYTE) \
  FIELD(EmailMessage, STRING(500)) \
  FIELD(EditWCCodes, BYTE) \
  FIELD(EditLiabCodes, BYTE) \
  FIELD(EditCertifiedCodes, BYTE) \
  FIELD(EditUnions, BYTE) \
  FIELD(PostPayroll, BYTE) \
  FIELD(EnterHandchecks, BYTE) \
  FIELD(EnterVoids, BYTE) \
  FIELD(BackupBeforePost, BYTE) \
  FIELD(FirstName, STRING(20)) \
  FIELD(MiddleInitial, STRING(1)) \
  FIELD(LastName, STRING(20)) \
  FIELD(BackupFolder, STRING(250)) \
  FIELD(BackupsKept, USHORT) \
  FIELD(ShowHoursEntered, BYTE) \
  FIELD(CommissionAccess, BYTE) \
  FIELD(ShowBalances, BYTE) \
  FIELD(EditCheckMessages, BYTE) \
  FIELD(Email, STRING(60)) \
  FIELD(ManageUsers, BYTE) \
  KEY(KEYUSERID, UNIQUE | PRIMARY, UserID)
// The users: changed by those who may manage users; each user's own preferences (window places, the
// e-mail message) by himself.
CVN_TABLE(USERFILE, USR, "UserFile", USERFILE_TABLE,
          {.write = data::kManageUsers, .everyone = "StartX StartY OpenMax MaxHeight EmailMessage"})

#define USERDEF_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(File, STRING(10)) \
  FIELD(U1, STRING(20)) \
  FIELD(U2, STRING(20)) \
  FIELD(U3, STRING(20)) \
  FIELD(U4, STRING(20)) \
  FIELD(U5, STRING(20)) \
  FIELD(U6, STRING(20)) \
  FIELD(U7, STRING(20)) \
  FIELD(U8, STRING(20)) \
  FIELD(U9, STRING(20)) \
  FIELD(U10, STRING(20)) \
  FIELD(U11, STRING(20)) \
  FIELD(U12, STRING(20)) \
  FIELD(U13, STRING(20)) \
  FIELD(U14, STRING(20)) \
  FIELD(U15, STRING(20)) \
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

// One row per printed check run: the module ("PR"), the day, the user, a printed flag (1) and two
// counters the suite keeps (written 0).
#define CHECKLOG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Module, STRING(2)) \
  FIELD(Date, DATE) \
  FIELD(UserID, STRING(3)) \
  FIELD(Printed, BYTE) \
  FIELD(Count1, ULONG) \
  FIELD(Count2, ULONG) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(CHECKLOG, CHKL, "CheckLog", CHECKLOG_TABLE)

// One row per e-mail message sent (the voucher and payment-notice e-mail run); a copy of its first
// attachment is an IMAGES row of type "EmailLog" with NumericID = RecordID.
#define EMAILLOG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(UserID, STRING(3)) \
  FIELD(From, STRING(256)) \
  FIELD(ToList, STRING(256)) \
  FIELD(CCList, STRING(1024)) \
  FIELD(Subject, STRING(256)) \
  FIELD(Date, DATE) \
  FIELD(Time, TIME) \
  FIELD(Attachments, STRING(1024)) \
  FIELD(MessageText, STRING(10000)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(EMAILLOG, EML, "EmailLog", EMAILLOG_TABLE)

// A user signed on to a company. PostingMark: what the user is posting, blank when nothing; MarkSession
// is the session (NETSESSION) that wrote the mark, 0 when it was written without one: a mark whose
// session has ended is cleared by the next search for other postings. The notices of Print Paychecks
// with posting advice on, for the suite's other programs: PostingAlert 1 on the other users' rows when
// it opens; PostingAlertShown cleared on their rows when it closes; PostingNotice of its own row 1
// (advised) or 9 (clearance asked) while it is open, 0 after.
#define NETUSER_TABLE(FIELD, KEY) \
  FIELD(UserID, STRING(3)) \
  FIELD(CompanyID, STRING(5)) \
  FIELD(ActiveCompany, STRING(50)) \
  FIELD(PostingMark, STRING(30)) \
  FIELD(MarkSession, ULONG) \
  FIELD(PostingAlert, BYTE) \
  FIELD(PostingAlertShown, BYTE) \
  FIELD(PostingNotice, BYTE) \
  KEY(KEYUSERCOMPANY, UNIQUE | PRIMARY, UserID, CompanyID)
CVN_TABLE(NETUSER, NET, "NetUser", NETUSER_TABLE)

// REMINDTYPE 1: an important note, shown whenever a timesheet of the employee is entered.
#define NOTES_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(Filename, STRING(10)) \
  FIELD(EntityID, STRING(20)) \
  FIELD(Date, DATE) \
  FIELD(Heading, STRING(20)) \
  FIELD(Note, STRING(1000)) \
  FIELD(RemindType, BYTE) \
  /* the vendor, customer or job a note of those belongs to (offered to user-designed reports) */ \
  FIELD(VendorID, ULONG) \
  FIELD(CustomerID, ULONG) \
  FIELD(JobID, STRING(10)) \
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

// A contact-manager entry; the employee form keeps an employee's entry (type "E") in step with the
// employee's name, address, phones and e-mail. SortName: the name cut to 40 characters.
#define CMMASTER_TABLE(FIELD, KEY) \
  FIELD(EntityType, STRING(10)) \
  FIELD(EntityID, ULONG) \
  FIELD(Name, STRING(50)) \
  FIELD(Address1, STRING(50)) \
  FIELD(Address2, STRING(50)) \
  FIELD(City, STRING(30)) \
  FIELD(State, STRING(2)) \
  FIELD(Zip, STRING(10)) \
  FIELD(Phone, STRING(20)) \
  FIELD(Phone2, STRING(20)) \
  FIELD(Email, STRING(60)) \
  FIELD(SortName, STRING(40)) \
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
