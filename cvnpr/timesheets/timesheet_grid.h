// The weekly and bi-weekly grid of a timesheet form: one row per distribution and set of codes and
// rates, one column group per day.
//
// Each form owns its grid (a second form, or a second thread, never empties another's). Loading reads
// the timesheet's hourly lines of the grid's days into rows and remembers them; they stay in the file
// until the grid is written back, where one transaction deletes them and inserts one line per row and
// day. When any write fails the transaction is rolled back and the rows stay loaded: nothing is lost.
//
// The row editors opened by a form reach its grid through CurrentTimesheetGrid() on the form's thread.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/data/tables/payroll_activity.h"
#include "platform/rt/decimal.h"

namespace cvnpr {

struct PRTempQRow {
  std::string distribution, distribution2, distribution3;   // the three display lines
  double regRateShown = 0, ovtRateShown = 0, premiumRateShown = 0;  // 0 for users who may not see rates
  rt::Decimal regHours[14], ovtHours[14], premiumHours[14];
  rt::Decimal logHours[14];                                  // equipment units of each day
  long date[14] = {};
  std::uint16_t inputOrder[14] = {};
  // The row's line: identity, distribution, codes, rates and equipment as the first line had them
  // (hours, date, earnings and input order are kept per day above).
  PRTIMDET_Record line{};
  std::uint16_t batchID = 0;   // set by the row editors only
};

class TimesheetGrid {
 public:
  TimesheetGrid();
  ~TimesheetGrid();
  TimesheetGrid(const TimesheetGrid&) = delete;
  TimesheetGrid& operator=(const TimesheetGrid&) = delete;

  // 0 nothing loaded, 1 the weekly grid, 2 the bi-weekly grid.
  int mode() const { return mode_; }
  int days() const { return mode_ == 2 ? 14 : 7; }
  std::vector<PRTempQRow> rows;
  // The row a row editor changes (1-based; 0: the editor adds a row at the end).
  long editing = 0;

  // Loads the grid of `mode` from the timesheet in PRTH (the batch in PRB) unless it is loaded already.
  // `showRates`: the user may see pay rates.
  void Load(int mode, bool showRates);
  // Writes the rows back in one transaction of its own (or inside the caller's, when one is open).
  // On success in its own transaction the grid is empty and mode() is 0; on failure the rows stay loaded and the reason is
  // in lastError().
  bool WriteBack();
  const std::string& lastError() const { return error_; }
  // The last write-back found a line it loaded gone: another user changed the timesheet's hourly
  // lines meanwhile (writing the rows over them would count those hours twice).
  bool conflicted() const { return conflict_; }
  // After a WriteBack inside the caller's transaction: committed empties the grid; rolled back keeps
  // the rows loaded, since the file holds the old lines again.
  void Settle(bool committed);
  // Whether line `detailID` is held by the loaded grid (counted through the rows, not the file).
  bool Holds(unsigned long detailID) const { return held_.count(detailID) != 0; }
  // Orders the rows by their distribution text (the batch's "Distribution" sort order).
  void SortByDistribution();
  // Recomputes a row's display lines from its line (the loader does it for each row).
  static void Describe(PRTempQRow& row, bool showRates);
  // The row the lines of a day would join: same kind, distribution, codes and rates.
  static bool SameKey(const PRTIMDET_Record& a, const PRTIMDET_Record& b);
  // A row's earnings over its days as the write-back stores them.
  static rt::Decimal RowGross(const PRTempQRow& row);

 private:
  int mode_ = 0;
  std::set<unsigned long> held_;
  std::string error_;
  bool conflict_ = false;
  TimesheetGrid* previous_ = nullptr;
};

// The grid of the innermost timesheet form on the calling thread (nullptr when none).
TimesheetGrid* CurrentTimesheetGrid();

}  // namespace cvnpr
