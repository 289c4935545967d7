// Tables of the program's own beside the suite's: the company's identity, the sessions signed on to
// the company with their posting marks, the register of the check and journal numbers given out, the
// federal figures of each payroll year and the employees' Forms W-4. They are not among the tables the
// payroll module's start-up hands over (tables()); the company's database holds them all the same
// (companyDictionary()).
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// The company's identity: one row (RecordID 1), made when a user first signs on. CompanyID is the id
// every session of the company works under (COMPANYID), through whichever folder the company is
// opened; it is taken from the name of the folder it was first opened through. CostCodeLength is the
// length of the cost code proper in the company's 14-character cost codes (COSTCODELEN while a user is
// signed on); 0, in a row made before it was kept, is data::kDefaultCostCodeLength. Country is the
// country whose payroll the company keeps, "United States" or "Canada" (COUNTRY while a user is signed
// on: "Canada" switches the module's rules, forms and captions); blank, in a row made before it was
// kept, is the United States. Demonstration is 1 in the demonstration company, whose first user signs
// on without a password. Employees: the company's number of employees (Company Information), which
// decides the states' insurance programs that apply, or whose employer share is paid, from a size on
// (platform/data/tables/programs.h); 0: not given.
#define COMPANYINFO_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(CompanyID, STRING(5)) \
  FIELD(Created, DATE) \
  FIELD(CostCodeLength, BYTE) \
  FIELD(Country, STRING(20)) \
  FIELD(Demonstration, BYTE) \
  FIELD(Employees, USHORT) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY, RecordID)
CVN_TABLE(COMPANYINFO, COINF, "CompanyInfo", COMPANYINFO_TABLE)

// A program signed on to the company: one row from sign-on to sign-off, with the posting mark the
// session holds (blank: none). What tells whether the session still runs: on the server store the
// session lock named SessionID (ServerSession 1), and LockTaken counts the times the program took it
// back after its connection to the server was lost, and LockSeen is when its program last found it held
// (the server's clock in seconds since 1970, written every few seconds: another program counts the
// grace of a free lock from it, 0 in rows of programs that did not keep it); otherwise the process (Host, BootID, ProcessSpace:
// the machine, its start and the space its process ids count in; ProcessID and ProcessStart, the
// process's start in clock ticks since the machine started).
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
  FIELD(LockTaken, ULONG) \
  FIELD(LockSeen, ULONG) \
  KEY(KEYSESSIONID, UNIQUE | PRIMARY, SessionID) \
  KEY(KEYCOMPANYUSER, DUP, CompanyID, UserID)
CVN_TABLE(NETSESSION, NSES, "NetSession", NETSESSION_TABLE)

// Numbers that may be given out once only. Kind "C": a check or voucher number paid from an account
// (the checking account, or the direct-deposit cash account for "DD" vouchers), with the employee, the
// check date and the journal of the posting that paid it; every transaction of that check carries the
// number. Kind "J": a payroll journal number (Number and Journal both hold it; no account). Kind "T": a
// timesheet number (PRTIMHD's, platform/data/timesheet_numbers.h), Number holding it in ten digits with
// leading zeros so that the key orders the numbers, with the user and the session (NETSESSION) that took
// it; kind "K" the same for a job timesheet number (PRTIMHDJ's). A "T" or "K" row keeps its session until
// the batch window has settled the number after that session ended (its lines a stored timesheet's, or
// removed): then its session is 0, as for a number taken without a session; KEYSESSION finds the
// numbers not settled yet, session by session. Kind "T" number 0 (never a timesheet's) marks that the
// lines of numbers never registered were sought. The unique key is what refuses a number used a
// second time, whoever writes it.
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
  FIELD(Session, ULONG) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYNUMBER, UNIQUE, Kind, Account, Number) \
  KEY(KEYSESSION, DUP, Kind, Session, Number)
CVN_TABLE(PRNUMBERS, PRNUM, "PRNumbers", PRNUMBERS_TABLE)

// The federal figures of one payroll year: Social Security (employer and employee rates, wage base),
// Medicare (rate, wage base with 0 for none, the additional rate and its wage threshold) and federal
// unemployment (the gross rate, the largest normal state credit, the wage base), rates in percent;
// and the amounts of the year's federal withholding worksheet: one withholding allowance (a Form W-4
// from 2019 or earlier) and the annual amount added to a nonresident alien's wages, for a Form W-4 from
// 2020 or later and for an earlier one. The quarter-end reports, the returns and posting take a year's
// figures from its row, never from another year's: a year without a row is refused.
#define PRFEDYEAR_TABLE(FIELD, KEY) \
  FIELD(Year, USHORT) \
  FIELD(SSRate, DECIMAL(5, 3)) \
  FIELD(SSRate2, DECIMAL(5, 3)) \
  FIELD(SSLimit, DECIMAL(15, 2)) \
  FIELD(MCRate, DECIMAL(5, 3)) \
  FIELD(MCLimit, DECIMAL(15, 2)) \
  FIELD(MCAdditionalRate, DECIMAL(5, 2)) \
  FIELD(MCAdditionalThreshold, ULONG) \
  FIELD(FedUnempRate, DECIMAL(5, 3)) \
  FIELD(FedUnempCredit, DECIMAL(5, 2)) \
  FIELD(FedUnempLimit, DECIMAL(15, 2)) \
  FIELD(AllowanceAmount, DECIMAL(15, 2)) \
  FIELD(NonresidentAlien, DECIMAL(9, 2)) \
  FIELD(NonresidentAlienOldW4, DECIMAL(9, 2)) \
  KEY(KEYYEAR, UNIQUE | PRIMARY, Year)
CVN_TABLE(PRFEDYEAR, PRFY, "PRFedYear", PRFEDYEAR_TABLE)

// An employee's Form W-4 as the federal withholding worksheet reads it, beside the employee's row:
// the year of the form (before 2020: the allowances of PRE:FedExempt count; 0 or 2020 on: Steps 3 and
// 4 do), the Step 3 credits and the Step 4(a) other income and 4(b) deductions, each a year's amount.
// Step 4(c) is the employee's additional federal withholding (PRE:AdditionalFederal). An employee
// without a row has a Form W-4 from 2020 or later with nothing in those steps.
#define PREMPW4_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(FormYear, USHORT) \
  FIELD(Credits, DECIMAL(15, 2)) \
  FIELD(OtherIncome, DECIMAL(15, 2)) \
  FIELD(Deductions, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEEID, UNIQUE | PRIMARY, EmployeeID)
// The employee's withholding certificate as he filled it in: his setup, which every user reads (as the
// employee form shows it).
CVN_TABLE(PREMPW4, PRW4, "PREmpW4", PREMPW4_TABLE, {.open = "amounts"})

// An employee's state withholding certificate, beside his state row (PREMPS) for the same state: the
// entries of the state's own form, kept in generic fields whose meaning and caption per state are the
// state's form descriptor's (platform/gross/certificates.h): the form's own filing status, up to three
// kinds of allowance or exemption counts, an annual amount (Colorado DR 0004), an elected percent
// (Arizona A-4), a rate letter (New Jersey NJ-W4), the additional withholding each pay period, and
// "exempt". An employee without a row for a state withholds as before: the employee's state
// exemptions (PRE:StateExempt) and the state row's additional state tax. Nonresident: the state's
// certificate of nonresidence (PRSTATE:NonresidentForm, "IL-W-5-NR") is on file: a state whose
// reciprocal agreement covers the employee's state of residence withholds nothing, the residence state
// withholds on those wages (platform/gross/residence.h). ReducedWithholding: an amount each pay period
// withheld less (Connecticut CT-W4 line 3). AllocationPercent: the percent of his services a
// nonresident estimates he performs in the state (New York IT-2104.1): the state withholds on that
// share of all his wages (0: none given, the wages of the lines in the state). FormRevision: the revision
// of the program's description of the state's form the row was kept under (0: before the program
// numbered them); a value kept under an earlier one whose entry has since been parted is carried over
// or questioned by name, never read as something else (platform/gross/certificates.h).
#define PREMPSTW4_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(FilingStatus, STRING(20)) \
  FIELD(Allowances1, SHORT) \
  FIELD(Allowances2, SHORT) \
  FIELD(Allowances3, SHORT) \
  FIELD(AnnualAmount, DECIMAL(15, 2)) \
  FIELD(Percent, DECIMAL(5, 2)) \
  FIELD(RateLetter, STRING(1)) \
  FIELD(AdditionalWithholding, DECIMAL(15, 2)) \
  FIELD(Exempt, BYTE) \
  FIELD(Nonresident, BYTE) \
  FIELD(ReducedWithholding, DECIMAL(15, 2)) \
  FIELD(AllocationPercent, DECIMAL(5, 2)) \
  FIELD(FormRevision, USHORT) \
  KEY(KEYEMPLOYEESTATE, UNIQUE | PRIMARY, EmployeeID, StateID)
// The same of a state's certificate.
CVN_TABLE(PREMPSTW4, PRSC, "PREmpStW4", PREMPSTW4_TABLE, {.open = "amounts"})

// The railroad figures of one payroll year: the tier II employee and employer rates (percent) and
// their compensation bases (0: none). Tier I and Medicare are the year's PRFEDYEAR figures. The
// railroad returns and the Board's forms take a year's tier II figures from its row only: a year
// without a row is refused.
#define PRRRYEAR_TABLE(FIELD, KEY) \
  FIELD(Year, USHORT) \
  FIELD(T2EmployeeRate, DECIMAL(5, 3)) \
  FIELD(T2EmployerRate, DECIMAL(5, 3)) \
  FIELD(T2EmployeeLimit, DECIMAL(15, 2)) \
  FIELD(T2EmployerLimit, DECIMAL(15, 2)) \
  KEY(KEYYEAR, UNIQUE | PRIMARY, Year)
CVN_TABLE(PRRRYEAR, PRRRY, "PRRRYear", PRRRYEAR_TABLE)

// The FUTA credit reduction of one state in one payroll year (a fraction: 0.012 is 1.2 percent), as
// the Department of Labor publishes it in November. Form 940's Schedule A takes a year's rates from
// these rows only: a year without a row is refused. A state listed at 0 has a row of 0.
#define PRFUTACR_TABLE(FIELD, KEY) \
  FIELD(Year, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(Rate, DECIMAL(5, 3)) \
  KEY(KEYYEARSTATE, UNIQUE | PRIMARY, Year, StateID)
CVN_TABLE(PRFUTACR, PRFCR, "PRFutaCR", PRFUTACR_TABLE)

// The edition of a federal form in force for one payroll year: the form ("941", "944", "940", "W2")
// and its revision as the agency names it ("Rev. March 2026"). A return prints on the edition its
// year names here, never on a guessed one: a year without a row is refused.
#define PRFORMREV_TABLE(FIELD, KEY) \
  FIELD(Year, USHORT) \
  FIELD(Form, STRING(8)) \
  FIELD(Revision, STRING(30)) \
  KEY(KEYYEARFORM, UNIQUE | PRIMARY, Year, Form)
CVN_TABLE(PRFORMREV, PRFRV, "PRFormRev", PRFORMREV_TABLE)

// A deduction definition's exemption from one state's income tax where that state's rule differs from
// the definition's "State Tax" exemption (a state that lists its own exempt deductions): ExemptStateTax 1
// exempt, 0 taxed. No row: the definition's exemption, less the deferrals the state taxes (PRSTATE).
#define PRDEDST_TABLE(FIELD, KEY) \
  FIELD(DedNumber, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(ExemptStateTax, BYTE) \
  KEY(KEYDEDSTATE, UNIQUE | PRIMARY, DedNumber, StateID)
CVN_TABLE(PRDEDST, PRDS, "PRDedSt", PRDEDST_TABLE)

// A deduction's (Kind "D", Number its DedNumber) or a pay type's (Kind "P", Number its PROTHER record)
// own rule for one locality's tax, where it differs from what the locality's tax base says of it (its
// "Local Tax" box for a locality taxing gross pay, its Medicare exemption for one taxing the Medicare
// wages, its state's rule for one taxing the state's wages): Exempt 1 exempt, 0 taxed.
#define PRLOCEX_TABLE(FIELD, KEY) \
  FIELD(Kind, STRING(1)) \
  FIELD(Number, ULONG) \
  FIELD(LocalID, STRING(5)) \
  FIELD(Exempt, BYTE) \
  KEY(KEYRULE, UNIQUE | PRIMARY, Kind, Number, LocalID)
CVN_TABLE(PRLOCEX, PRLX, "PRLocEx", PRLOCEX_TABLE)

// A user's password as the company keeps it, beside his USERFILE row. On a company file: Hash, the
// password's salted Argon2id hash (blank: the user has no password yet), and the tries in a row that
// were not right (Failures, each counted as it is taken) with the time the last one ended
// (LastFailure, seconds since 1970), from which a try after three waits its turn. An id the company
// does not have keeps a row of its tries alone (no hash), so that its tries wait alike. On a server the server keeps the password itself (its role's):
// Hash stays blank. MustChange 1: the password was given by a user who manages users, and its user
// chooses his own at his next sign-on.
#define USERPASSWORD_TABLE(FIELD, KEY) \
  FIELD(UserID, STRING(3)) \
  FIELD(Hash, STRING(128)) \
  FIELD(MustChange, BYTE) \
  FIELD(Failures, USHORT) \
  FIELD(LastFailure, ULONG) \
  KEY(KEYUSERID, UNIQUE | PRIMARY, UserID)
// The passwords' marks (on a server its roles keep the passwords themselves): changed by the users who
// may manage users; the mark of a password given him cleared by its user once he changed it.
CVN_TABLE(USERPASSWORD, UPW, "UserPassword", USERPASSWORD_TABLE,
          {.write = data::kManageUsers, .everyone = "MustChange"})

// The record of signing on: each sign-on, refused sign-on, password change and change of a user, with
// who (the user id given: of a refusal, the one typed), when (the machine's date and time), from which
// machine (its name) and what happened (Event: "Sign-on", "Refused", "Password", "User"; Detail in
// words). Only a user who may manage users reads it (on a server the server keeps it from the others,
// who only add to it). WrittenBy: on a server, the user whose role wrote the line (the role's name
// where it is none of the company's users'), set by the server whatever the program sent.
#define SIGNONLOG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(Date, DATE) \
  FIELD(Time, TIME) \
  FIELD(UserID, STRING(3)) \
  FIELD(Machine, STRING(64)) \
  FIELD(Event, STRING(10)) \
  FIELD(Detail, STRING(120)) \
  FIELD(WrittenBy, STRING(63)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
CVN_TABLE(SIGNONLOG, SGL, "SignOnLog", SIGNONLOG_TABLE,
          {.read = data::kManageUsers, .kept = "all", .append = true, .writer = "WrittenBy"})

// clang-format on

CVN_DECLARE_BUFFER(COMPANYINFO, COINF)
CVN_DECLARE_BUFFER(NETSESSION, NSES)
CVN_DECLARE_BUFFER(PRNUMBERS, PRNUM)
CVN_DECLARE_BUFFER(PRFEDYEAR, PRFY)
CVN_DECLARE_BUFFER(PREMPW4, PRW4)
CVN_DECLARE_BUFFER(PREMPSTW4, PRSC)
CVN_DECLARE_BUFFER(PRFUTACR, PRFCR)
CVN_DECLARE_BUFFER(PRRRYEAR, PRRRY)
CVN_DECLARE_BUFFER(PRFORMREV, PRFRV)
CVN_DECLARE_BUFFER(PRDEDST, PRDS)
CVN_DECLARE_BUFFER(PRLOCEX, PRLX)
CVN_DECLARE_BUFFER(USERPASSWORD, UPW)
CVN_DECLARE_BUFFER(SIGNONLOG, SGL)
