// The timesheet line editors: one form frame shared by every kind of line, and the forms built on it.
//
//   UpdatePRTimDetDaily   one hourly line of a day (GLOBALREQUEST 1 insert, 2 change, 6 view; the line in
//                         the PRTIMDET buffer, the header, employee, batch and user in theirs); answers
//                         GLOBALRESPONSE 1 when the line was written
//   UpdatePRTempQ         a row of the timesheet form's weekly grid (EntryAction 'I' adds a row, 'C' changes
//                         the grid's `editing` row); writes no table, the form writes the grid back
//   UpdatePRTempQ14       the same for the bi-weekly grid's fourteen days
//   UpdatePRTimDetSalary  one salary line (requests as above): its amount (the salary of the period for a
//                         salaried employee) spread over its hours at OK
//   UpdatePRTimDetJob     one employee's line of the job timesheet in PRTIMHDJ (requests as above; the line's
//                         employee typed by number or name and checked, also at OK)
//   UpdatePRTimDetOther   one other-pay line (requests as above): its pay type (PROTHER) decides taxable
//                         (3) or not (4), the entry as hours, amount or tips, the distribution and codes;
//                         commissions drawn from receivables, special withholding
//   UpdatePRTimDetDeduct  one one-time deduction line (requests as above): distribution, amount, description
//                         and the deduction (its whole number)
//   LogEquipmentTime      the equipment operated with the line in the PRTIMDET buffer, edited in place
//   WeeklyEquipment       the same for a grid row (its line in the PRTIMDET buffer), with units per day
//                         for days 1 to 7 (TRACKDAYS 0: each day's hours)
//   UpdatePRTimDetDaily2  the tax and accrual codes of the line in the PRTIMDET buffer, edited in place
//                         (the employee in PREMP); refreshes the state rates and the craft's rates
//   UpdatePRTempQ2        the same for a row of the weekly or bi-weekly grid (whose line the row forms
//                         edit in the PRTIMDET buffer)
//
// The single-day forms (daily, salary, job, other pay) show the hours entered for the employee on the line's date
// under the form (hours_entered.h); the user's choice to show it is kept in USERFILE.
//
// The forms read the timesheet form's values (timesheets.h) and the job memory below, which lasts
// while the batch window is open (it clears it when it closes).
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

void UpdatePRTimDetDaily();
void UpdatePRTimDetDaily2();
void UpdatePRTempQ2();
void UpdatePRTimDetOther();
void LogEquipmentTime();
void WeeklyEquipment();
void UpdatePRTimDetDeduct();
void UpdatePRTimDetJob();
void UpdatePRTimDetSalary();
void UpdatePRTempQ();
void UpdatePRTempQ14();

namespace fw {
class WindowManager;
}

namespace cvnpr {

// The distribution of a line (the line in the PRTIMDET buffer), shared by the timesheet line forms and
// the hand check's line form: the account, the job and its cost code, or the equipment and its
// category. Each has a picker, which SetDistributionPickers sets under these numbers.
enum class LineDistribution { Equipment = 1, Job = 2, Account = 3, CostCode = 4, Category = 5 };
void SetDistributionPickers(fw::WindowManager& form);

// The tax and accrual codes dialogs (a timesheet line's, a grid row's, a hand-check line's), as they
// close: a state typed into the withholding, unemployment, workers compensation or liability state
// entry and kept when its picker was closed without a choice, which State Setup has no row of, is
// refused naming the entry, the focus on it (the posting could not figure the line's taxes). A state
// the line held when the dialog opened (`opened`, LineStatesShown then) is the line form's to judge.
// True when refused.
std::array<std::string, 4> LineStatesShown(fw::WindowManager& dialog);
bool LineStateNotSetUpRefused(fw::WindowManager& dialog, const std::array<std::string, 4>& opened);
// The same dialogs as they close: a locality typed into a later locality entry of the line that an
// earlier one names already is refused naming both entries, the focus on the later (a locality is
// withheld once on a line; the posting would count it once and leave the later slot blank). True when
// refused.
bool LineLocalityRepeatedRefused(fw::WindowManager& dialog);
// The "..." button of a distribution entry: the picker opens at the line's value (a cost code's for
// the line's job, a category's for its equipment) and a chosen row's key goes into the line. True when
// a row was chosen; the caller shows it.
bool PickDistribution(fw::WindowManager& form, LineDistribution d);
// An entry's typed value was not found: picker `picker` runs; a choice goes in by `take` and is shown
// (true), a cancel puts the focus back on the entry `feq` with the typed value (false).
bool PickForEntry(fw::WindowManager& form, int picker, int feq, const std::function<void()>& take);
// Shows the entries (with their prompts and buttons) of the line's kind of distribution ("G/L Account",
// "Job", "Equipment") and hides the others'.
void ShowDistributionEntries(fw::WindowManager& form, std::string_view kind);
// A typed job id that is no job's: the open jobs whose names begin with it, listed beside the entry
// `feq`, and a choice replaces the line's job. False when the user closed the list without a choice
// (the focus is back on the entry).
bool JobByNameForEntry(fw::WindowManager& form, int feq);

// Values the line editors keep from one line to the next (one per process, used from the thread of the
// timesheet form that opens the editors). The payroll processing window copies the company's option
// into noCertifiedDefault when it opens and forgets the remembered job and cost code when it closes.
struct LineEditorMemory {
  std::string rememberedJob;             // the job of the last line, when the batch remembers jobs
  std::string rememberedJobCostCode;     // its job (10 characters) and cost code
  bool skipJobRecall = false;            // a refused job: the next new line does not recall the job
  long lastLineDate = 0;                 // the date of the last line saved
  bool noCertifiedDefault = false;       // the company keeps the employee's certified class off new lines
};
LineEditorMemory& LineMemory();

struct PRTempQRow;
// The grid row a row form edits on this thread (null outside one) and its grid's days (7 or 14).
struct EditedGridRow {
  PRTempQRow* row = nullptr;
  int days = 0;
};
EditedGridRow& CurrentGridRow();
// 1: a row's equipment units are entered per day; 0: they are each day's hours. Set by the row forms
// when they open a row, shown and changed by WeeklyEquipment.
inline std::atomic<int> TRACKDAYS{0};

}  // namespace cvnpr
