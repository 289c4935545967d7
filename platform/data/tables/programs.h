// The states' insurance programs (disability, family leave, paid family and medical leave, long-term
// care) as the company keeps them, and what posting kept of them: each check's amounts and each
// employee's year by quarter. Tables of the program's own beside the suite's (companyDictionary()).
#pragma once

#include "platform/data/tables/common.h"

// clang-format off

// One insurance program of a state, as the state names it ("NY DBL", "NY PFL", "NJ TDI" ...): the rows
// of one state and Code are the program's editions, each in force from its EffectiveDate (0: from the
// start); a check is figured by the latest edition not after its date, and by none before the first.
// Name: the program's name as the state gives it; StubName: the at most six characters the stub's
// deduction column prints for it (blank: the Code, where it fits). Sequence orders a state's programs
// (1: its first, the one whose wages are the state's disability wages). Kind: "D" disability, "F"
// family leave, "P" paid family and medical leave, "C" long-term care. Coverage: the wages the program
// covers: blank, each line's where its work is (the line's unemployment state, as unemployment goes);
// "L", all the employee's wages where his employment is localised in the state (his own unemployment
// state, PRE:UnempState, else his tax state), none elsewhere, wherever a line's work is done.
// Rates are percents of the wages; an amount (EmployeeAmount, EmployerAmount) is taken each pay period
// with wages in place of its rate. WageBase: the yearly wages the employee's share is figured on (0:
// all), EmployerWageBase the employer's (0: WageBase); SSWageBase 1: both are the year's Social
// Security wage base instead. WeeklyCap: the most the employee pays a week (a pay period's share is it
// times 52 over the pay periods, to the cent, less what his other checks of the pay period paid);
// YearCap: the most a year. EmployerMinimum: the employer pays its share only with at least that many
// employees (COMPANYINFO:Employees); ProgramMinimum: the program applies only from that many employees;
// SmallEmployerSize: an employer of at most that many employees pays its share at SmallEmployerRate
// instead of EmployerRate (0: no such rule). PrivatePlan 1: the company's own approved plan takes the
// program's place (nothing withheld or accrued), PlanNumber its number, PlanBox14 the label the state
// asks the number under in the W-2's box 14 ("DI P.P. #"; blank: not printed). EmployeeExemption 1: the
// state approves an employee's exemption from the program, kept on the employee (PREMPPROG). Box14: the
// label of the employee's share on the W-2's box 14 (blank: not printed). LiabilityAccount (blank: the
// state's disability account, PRS:SDIAccount) takes both shares; ExpenseAccount the employer's share
// (blank: the lines' unemployment distribution). CarriedYear: the year of the program's carried figures
// the row took (0: the clerk's own row), which the state's Automatic Update replaces.
#define PRSTPROG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(StateID, STRING(2)) \
  FIELD(Code, STRING(12)) \
  FIELD(EffectiveDate, DATE) \
  FIELD(Name, STRING(60)) \
  FIELD(Kind, STRING(1)) \
  FIELD(Sequence, BYTE) \
  FIELD(EmployeeRate, DECIMAL(9, 6)) \
  FIELD(EmployerRate, DECIMAL(9, 6)) \
  FIELD(EmployeeAmount, DECIMAL(9, 2)) \
  FIELD(EmployerAmount, DECIMAL(9, 2)) \
  FIELD(WageBase, DECIMAL(15, 2)) \
  FIELD(EmployerWageBase, DECIMAL(15, 2)) \
  FIELD(SSWageBase, BYTE) \
  FIELD(WeeklyCap, DECIMAL(9, 2)) \
  FIELD(YearCap, DECIMAL(15, 2)) \
  FIELD(EmployerMinimum, USHORT) \
  FIELD(ProgramMinimum, USHORT) \
  FIELD(PrivatePlan, BYTE) \
  FIELD(PlanNumber, STRING(20)) \
  FIELD(Box14, STRING(12)) \
  FIELD(LiabilityAccount, STRING(12)) \
  FIELD(ExpenseAccount, STRING(12)) \
  FIELD(CarriedYear, USHORT) \
  FIELD(StubName, STRING(6)) \
  FIELD(Coverage, STRING(1)) \
  FIELD(SmallEmployerSize, USHORT) \
  FIELD(SmallEmployerRate, DECIMAL(9, 6)) \
  FIELD(PlanBox14, STRING(12)) \
  FIELD(EmployeeExemption, BYTE) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYSTATECODE, UNIQUE, StateID, Code, EffectiveDate)
CVN_TABLE(PRSTPROG, PRSP, "PRStProg", PRSTPROG_TABLE)

// What one check (PRTRANS) withheld and accrued for one program: the wages of the employee's share and
// of the employer's (each within its yearly base), the employee's and the employer's amounts. A void's
// reversal has the original's rows negated, so a year's rows add up to what stands.
#define PRTRPROG_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG) \
  FIELD(TransID, LONG) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(Code, STRING(12)) \
  FIELD(Wages, DECIMAL(15, 2)) \
  FIELD(EmployerWages, DECIMAL(15, 2)) \
  FIELD(Employee, DECIMAL(15, 2)) \
  FIELD(Employer, DECIMAL(15, 2)) \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID) \
  KEY(KEYTRANSID, DUP, TransID) \
  KEY(KEYEMPLOYEETRANS, DUP, EmployeeID, TransID)
CVN_TABLE(PRTRPROG, PRTP, "PRTrProg", PRTRPROG_TABLE, data::kPayTable)

// An employee's year of one program of one state, by quarter, as the paid checks (and their voids'
// reversals) left it: the employee share's wages, the employee's and the employer's amounts.
#define PRPRIORPROG_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(EarningsYear, USHORT) \
  FIELD(Code, STRING(12)) \
  FIELD(Q1Wages, DECIMAL(15, 2)) \
  FIELD(Q2Wages, DECIMAL(15, 2)) \
  FIELD(Q3Wages, DECIMAL(15, 2)) \
  FIELD(Q4Wages, DECIMAL(15, 2)) \
  FIELD(YTDWages, DECIMAL(15, 2)) \
  FIELD(Q1Employee, DECIMAL(15, 2)) \
  FIELD(Q2Employee, DECIMAL(15, 2)) \
  FIELD(Q3Employee, DECIMAL(15, 2)) \
  FIELD(Q4Employee, DECIMAL(15, 2)) \
  FIELD(YTDEmployee, DECIMAL(15, 2)) \
  FIELD(Q1Employer, DECIMAL(15, 2)) \
  FIELD(Q2Employer, DECIMAL(15, 2)) \
  FIELD(Q3Employer, DECIMAL(15, 2)) \
  FIELD(Q4Employer, DECIMAL(15, 2)) \
  FIELD(YTDEmployer, DECIMAL(15, 2)) \
  KEY(KEYEMPLOYEESTATEYEAR, UNIQUE | PRIMARY, EmployeeID, StateID, EarningsYear, Code) \
  KEY(KEYSTATEYEAR, DUP, StateID, EarningsYear, EmployeeID)
CVN_TABLE(PRPRIORPROG, PRPG, "PRPriorProg", PRPRIORPROG_TABLE, data::kPayTable)

// A deduction's (Kind "D", Number its DedNumber) or a pay type's (Kind "P", Number its PROTHER record)
// own rule for one program, where it differs from its "Disability Insurance" exemption, which is every
// program's otherwise: Exempt 1 exempt from the program, 0 its wages.
#define PRPROGEX_TABLE(FIELD, KEY) \
  FIELD(Kind, STRING(1)) \
  FIELD(Number, ULONG) \
  FIELD(StateID, STRING(2)) \
  FIELD(Code, STRING(12)) \
  FIELD(Exempt, BYTE) \
  KEY(KEYRULE, UNIQUE | PRIMARY, Kind, Number, StateID, Code)
CVN_TABLE(PRPROGEX, PRPX, "PRProgEx", PRPROGEX_TABLE)

// An employee's exemption from one insurance program of a state, as the state approved it (the
// employee's exemption letter): from ExemptFrom on, his checks withhold nothing of the program;
// Reference: the approval's number or date as the letter gives it. Kept on the employee's state form.
#define PREMPPROG_TABLE(FIELD, KEY) \
  FIELD(EmployeeID, USHORT) \
  FIELD(StateID, STRING(2)) \
  FIELD(Code, STRING(12)) \
  FIELD(ExemptFrom, DATE) \
  FIELD(Reference, STRING(20)) \
  KEY(KEYEMPLOYEEPROGRAM, UNIQUE | PRIMARY, EmployeeID, StateID, Code)
// The employee's setup: added, changed and deleted by the users who may change employees.
CVN_TABLE(PREMPPROG, PREX, "PREmpProg", PREMPPROG_TABLE, {.write = data::kChangeEmployees})

// clang-format on

CVN_DECLARE_BUFFER(PRSTPROG, PRSP)
CVN_DECLARE_BUFFER(PRTRPROG, PRTP)
CVN_DECLARE_BUFFER(PRPRIORPROG, PRPG)
CVN_DECLARE_BUFFER(PRPROGEX, PRPX)
CVN_DECLARE_BUFFER(PREMPPROG, PREX)
