// The forms the employee form opens from its tabs: one state (UpdatePREmployeeStateTax), one locality
// (UpdatePREmployeeLocalTax), one dependent (UpdatePREmpDep), one history entry (UpdatePREmpHst),
// one document (UpdateDocuments), the accrual rules (UpdateVacation, UpdateVacationDetail) and direct
// deposit (UpdateDirectDeposit, UpdatePRDDep, LookupBank).
//
// The row forms follow the call protocol of every form: GLOBALREQUEST 1 insert, 2 change, 3 delete,
// 6 view, the row in its table's buffer (a new row primed by the calling list); GLOBALRESPONSE 1
// saved or deleted, 2 cancelled. All are registered by name in the module's exports.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cvnpr/employees/employee_form.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/suite/auto_entry.h"
#include "platform/suite/help.h"

void UpdatePREmployeeStateTax();
void UpdatePREmployeeLocalTax();
void UpdatePREmpDep();
void UpdatePREmpHst();
void UpdateDocuments();
void UpdateVacation();
void UpdateVacationDetail();
void UpdateDirectDeposit();
void UpdatePRDDep();
void LookupBank();

namespace cvnpr {

// ---- letter cases of name entries (the employee form and its child forms) ---------------------------
// The letter case of an entry: the one stored under `key` (GETCASE), else "UPR", "CAP" or "DEF" by the
// entry's attributes.
std::string EntryCaseMode(ui::Window& w, int feq, const std::string& key);
// The entry takes that letter case.
void ApplyEntryCase(ui::Window& w, int feq, const std::string& key);
// The entry's letter-case menu ("small text", "Capitalized Text", "ALL CAPS", the current one marked):
// the choice applies to the entry at once and a changed one is stored under `key`.
void EntryCaseMenu(ui::Window& w, int feq, const std::string& key);

// ---- the bank list of LookupBank ----------------------------------------------------------------------
// One row per bank name and routing number used by any employee's direct-deposit account, by bank
// name. One per process; LookupBank leaves the chosen row in BankListChoice (blank names: no choice).
struct BankListRow {
  std::string BQName, BQRouting;
};
std::vector<BankListRow> BankListRows();
BankListRow BankListChoice();
void SetBankListChoice(BankListRow row);
// Fills the list from every PRDDEP row (UpdateDirectDeposit does this when it opens).
void FillBankList();

// ---- accrual rules ---------------------------------------------------------------------------------------
// The rule UpdateVacationDetail edits: UpdateVacation puts the highlighted AccrualQueue row here,
// runs the detail window and puts it back.
extern thread_local AccrualRow AccrualQueueBuffer;

// ---- what the child forms share -------------------------------------------------------------------------
// A child form of the employee master on the module's window frame: the type-ahead entries, the help
// topic and its Help button, F2 in an entry pressing its button, the letter-case menu (Ctrl+click) on
// entries with a case key, F7 spelling, the edit popup, and the calendar buttons.
class ChildForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  using FramedWindow::Run;

  suite::HelpObject help;
  suite::AutoEntryWindow autoEntry;

  // After WindowManager::Init: type-ahead section and entries, help topic, the frame (OK keeps its keys).
  void OpenChild(std::string_view section, std::initializer_list<const char*> autoEntries, std::string_view topic,
                 std::initializer_list<int> keepKeys = {});
  // F2 in entry presses button.
  void AddF2(const char* entry, const char* button);
  // The entry's letter case follows the stored choice for key (GETCASE), else its own attributes; a
  // Ctrl+click on it offers the three choices.
  void AddCaseEntry(const char* entry, const char* key);
  // The calendar on a date: the screen into the buffer, "Select a Date" on the date, a picked day
  // stored and shown, then the window reset. True when a day was picked.
  bool PickDate(const char* entry, long& date);
  template <class D>
  bool PickDateField(const char* entry, D& field) {
    long d = static_cast<long>(field);
    if (!PickDate(entry, d)) return false;
    field = d;
    W().display(0);
    return true;
  }

  int TakeEvent() override;
  int TakeAccepted() override;

  // The row's withholding entries (the buffer of the table whose prefix is given, "PRES") as OK takes
  // them: one no check can be figured by (suite::pay::withholdingEntriesProblem: a negative additional
  // tax, a percent of gross over 100) is said naming the entry, the focus on it. True when refused.
  bool WithholdingEntryRefused(std::string_view prefix);

  // The letter-case mode of an entry: the stored one, else "UPR", "CAP" or "DEF" by its attributes.
  std::string CaseMode(int feq, const std::string& key);

 private:
  std::vector<std::pair<int, int>> f2_;
  std::vector<std::pair<int, std::string>> cases_;
  bool CaseMenu(int feq);
  void ApplyCase(int feq, const std::string& key);
};

}  // namespace cvnpr
