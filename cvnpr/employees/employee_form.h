// The employee form (UpdatePREmp) and the pieces of it that other procedures and tests reach: the
// deduction priority order of one employee, the display name, the accrual rule in words, the phone
// and postal-code formats, and the module data the form shares with the forms it opens.
//
//   GLOBALREQUEST = fw::ChangeRecord;  // with the employee in PRE
//   UpdatePREmp();                     // GLOBALRESPONSE 1 saved, 2 cancelled (always 2 for view)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

void UpdatePREmp();
void UpdatePREmployeeDeduction();

namespace cvnpr {

// ---- module data of the employee source module (per thread, like the record buffers) ----------------
extern thread_local std::uint16_t CURRENTYEAR;      // year of the current fiscal period
extern thread_local std::uint8_t CurrentMonth;      // month of the current fiscal period
extern thread_local std::string MARITALSTATUS;      // "Single" or "Married"
// Set by the deduction form when its OK passes its checks; the employee form then puts its
// 'Percent of Net' deductions last.
extern thread_local bool DeductionOrderPending;
// The deduction numbers of the employee's rows, filled before the deduction form opens (full numbers).
extern thread_local std::vector<std::uint16_t> DeductionNumbers;
// Set by the employee list when it has asked "Confirm Delete": the form then deletes without asking.
extern thread_local bool EmployeeDeleteConfirmed;
// Sets CURRENTYEAR and CurrentMonth from the current fiscal period: CURRENTFISCALPERIOD (the company
// record's current period when the sign-on left it 0) looked up in GLFISCAL, the year and month of its
// end date; today's when there is no such period.
void SetCurrentPayrollYear();

// ---- deduction priority order of the employee in PRE ----------------------------------------------
// Each acts on the deduction whose row id is given (the highlighted row of the deductions list) and
// answers true when the order changed (the caller refreshes its lists). Refusals show their message.
bool MoveDeductionToTop(std::uint32_t recordID);
bool MoveDeductionUp(std::uint32_t recordID);
bool MoveDeductionDown(std::uint32_t recordID);
bool MoveDeductionToBottom(std::uint32_t recordID);
// Moves every 'Percent of Net' deduction of the employee below the others, keeping their order.
bool SortPercentOfNetLast();

// ---- accrual settings exchange with the accrual form (UpdateVacation) ------------------------------
// One row per kind (vacation, sick, pension, in that order), filled from PRE and the current year's
// PRPRIOR row; the limit keeps the record's four places.
struct AccrualRow {
  std::string AQTYPE, AQDESCRIPTION, AQREALTYPE, AQBASE, AQINTERVAL;
  rt::Decimal AQEARNED, AQYTDHOURS, AQYTDDOLLARS, AQFREQUENCY, AQWTDHOURS, AQWTDDOLLARS, AQMTDHOURS, AQMTDDOLLARS,
      AQLIMIT;
  double AQRATE = 0;
  long AQDATE = 0;
  std::uint8_t AQRESET = 0;
};
struct AccrualYearRow {
  std::uint16_t AYQYEAR = 0;
  rt::Decimal AYQVACATIONHOURS, AYQVACATIONDOLLARS, AYQSICKHOURS, AYQSICKDOLLARS, AYQPENSIONHOURS, AYQPENSIONDOLLARS;
};
extern thread_local std::vector<AccrualRow> AccrualQueue;
extern thread_local std::vector<AccrualYearRow> AccrualYearQueue;   // latest year first
extern thread_local std::uint8_t AccrualSaved;                       // 1: the accrual form saved
// The accrual button: makes sure of this year's PRPRIOR row, fills the two lists, runs the accrual
// form (by name) and, when it saved, copies the lists back into PRE and the PRPRIOR rows.
void ExchangeAccrualSettings();

// ---- texts -----------------------------------------------------------------------------------------
// PRE.FullName from the name fields of PRE (preferred name, or first name and middle initial; last
// name; ", suffix").
void BuildEmployeeDisplayName();
// "8 Hours per Pay Period", "1 Dollar every 2 Weeks", "No Accrual Defined" (40 characters at most).
std::string DescribeAccrual(double rate, const std::string& base, double frequency, const std::string& interval);

}  // namespace cvnpr
