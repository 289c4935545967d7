#include "cvnpr/timesheets/timesheet_calc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cvnpr/timesheets/timesheet_grid.h"
#include "platform/data/tables.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/gross/entry.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

// Starts a read of the timesheet's lines in KEYTIMESHEETID order.
bool tsCalcFirstLine(unsigned long timesheetID) {
  db::clear(PRTD.file());
  PRTD.TimesheetID = static_cast<std::int32_t>(timesheetID);
  PRTD.DetailID = 0;
  return db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID);
}
bool tsCalcNextLine(unsigned long timesheetID) {
  return db::next(PRTD.file()) && static_cast<unsigned long>(static_cast<std::int32_t>(PRTD.TimesheetID)) == timesheetID;
}

rt::Decimal tsCalcCents(double v) { return rt::Decimal::fromDouble(v, 2); }

void tsCalcShowFileError(const char* suffix) { ui::Message(rt::error() + suffix, ""); }

}  // namespace

rt::Decimal HoursEarnings(const rt::Decimal& hours, double rate) {
  // hours x 100 is exact; the rate is floating point: the product is rounded half away from zero
  const double cents = (hours * rt::Decimal(100)).toDouble() * rate;
  const double rounded = std::floor(std::fabs(cents) + 0.5);
  return rt::Decimal::fromDouble(std::copysign(rounded, cents) / 100.0, 2);
}

namespace {

// Adds the line in PRTD to the totals by its kind.
void tsCalcAddLine(TimesheetTotals& t) {
  const rt::Decimal reg = PRTD.RegHours, ovt = PRTD.OvtHours, prem = PRTD.PremiumHours;
  switch (PRTD.RecordType) {
    case 1:
      t.regHours += reg;
      t.ovtHours += ovt;
      t.premiumHours += prem;
      t.grossPay = tsCalcCents(reg.toDouble() * PRTD.RegRate + ovt.toDouble() * PRTD.OvtRate +
                               prem.toDouble() * PRTD.PremiumRate + t.grossPay.toDouble());
      break;
    case 3:
    case 6:
      t.regHours += reg;
      t.ovtHours += ovt;
      t.premiumHours += prem;
      t.grossPay += PRTD.Amount.value();
      break;
    case 4: t.nonTax += PRTD.Amount.value(); break;
    case 5: t.deductions += PRTD.Amount.value(); break;
    default: break;
  }
}

}  // namespace

TimesheetTotals SumTimesheetLines(unsigned long timesheetID, const TimesheetGrid* grid) {
  TimesheetTotals t;
  fw::access(PRTD.file()).Open();
  t.complete = tsCalcFirstLine(timesheetID);
  if (t.complete) {
    while (tsCalcNextLine(timesheetID))
      if (!(PRTD.RecordType == 1 && grid && grid->Holds(PRTD.DetailID))) tsCalcAddLine(t);   // else counted through the grid's rows
    t.complete = rt::errorCode() == 0 || rt::errorCode() == rt::err::RecordNotAvailable;
  }
  const rt::ErrorState why = rt::saveError();
  fw::access(PRTD.file()).Close();
  if (!t.complete) rt::restoreError(why);
  if (grid && grid->mode() != 0) {
    const int n = grid->days();
    for (const auto& row : grid->rows) {
      rt::Decimal r, o, p;
      for (int d = 0; d < n; ++d) {
        r += row.regHours[d];
        o += row.ovtHours[d];
        p += row.premiumHours[d];
        t.dayReg[d] += row.regHours[d];
        t.dayOvt[d] += row.ovtHours[d];
        t.dayPremium[d] += row.premiumHours[d];
      }
      t.regHours += r;
      t.ovtHours += o;
      t.premiumHours += p;
      t.grossPay = tsCalcCents(r.toDouble() * row.line.RegRate + o.toDouble() * row.line.OvtRate +
                               p.toDouble() * row.line.PremiumRate + t.grossPay.toDouble());
    }
  }
  return t;
}

TimesheetTotals SumUnattachedJobLines(unsigned long jobTimesheetID) {
  TimesheetTotals t;
  fw::access(PRTD.file()).Open();
  db::clear(PRTD.file());
  PRTD.JobTimesheetID = static_cast<std::uint32_t>(jobTimesheetID);
  if (db::set(PRTD.KEYJOBTIMESHEETID, PRTD.KEYJOBTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.JobTimesheetID == jobTimesheetID)
      if (PRTD.TimesheetID == 0) tsCalcAddLine(t);
  fw::access(PRTD.file()).Close();
  return t;
}

bool TimesheetFringeFigures(const suite::pay::EntryInput& in, suite::pay::PayResult& out) {
  const PREMP_Record savedEmployee = PRE.record();
  const PRTIMDET_Record savedLine = PRTD.record();
  const bool figured = in.employee != 0 && suite::pay::computeFringes(in, out);
  PRE.record() = savedEmployee;
  PRTD.record() = savedLine;
  return figured;
}

rt::Decimal TimesheetTaxableFringes(unsigned long timesheetID, const TimesheetGrid* grid) {
  const PREMP_Record savedEmployee = PRE.record();
  const PRTIMDET_Record savedLine = PRTD.record();
  suite::pay::EntryInput in;
  in.employee = PRTH.EmployeeID;
  in.checkDate = long(PRTH.CheckDate) ? long(PRTH.CheckDate) : long(PRTH.EndDate);
  in.periodEnd = long(PRTH.EndDate);
  in.handCheck = PRTH.Type.clip() == "H";
  fw::access(PRTD.file()).Open();
  if (tsCalcFirstLine(timesheetID))
    while (tsCalcNextLine(timesheetID))
      if (!(PRTD.RecordType == 1 && grid && grid->Holds(PRTD.DetailID))) in.lines.push_back(suite::pay::timesheetPayLine());
  fw::access(PRTD.file()).Close();
  if (grid && grid->mode() != 0)
    for (const auto& row : grid->rows)
      for (int d = 0; d < grid->days(); ++d) {
        if (row.regHours[d].isZero() && row.ovtHours[d].isZero() && row.premiumHours[d].isZero()) continue;
        PRTD.record() = row.line;
        PRTD.RegHours = row.regHours[d];
        PRTD.OvtHours = row.ovtHours[d];
        PRTD.PremiumHours = row.premiumHours[d];
        in.lines.push_back(suite::pay::timesheetPayLine());
      }
  PRE.record() = savedEmployee;
  PRTD.record() = savedLine;
  suite::pay::PayResult r;
  // the wage tables and fringes posting reads, open on this thread while it figures
  for (db::File* f : {&PRE.file(), &PRUT.file(), &PRUD.file(), &PRF.file()}) fw::access(*f).Open();
  const bool figured = TimesheetFringeFigures(in, r);
  for (db::File* f : {&PRE.file(), &PRUT.file(), &PRUD.file(), &PRF.file()}) fw::access(*f).Close();
  return figured ? r.txFringes : rt::Decimal();
}

bool SalaryPerPeriod(const rt::Decimal& yearlySalary, const rt::Decimal& payPeriods, rt::Decimal& out) {
  if (payPeriods.isZero()) return false;
  out = (yearlySalary / payPeriods).round(2);
  return true;
}

std::string SalaryPrompt(const rt::Decimal& payPeriods) {
  switch (payPeriods.toInt()) {
    case 52: return "Weekly Salary:";
    case 26: return "Bi-Weekly Salary:";
    case 24: return "Semi-Monthly Salary:";
    case 12: return "Monthly Salary:";
    default: return "Salary per Period:";
  }
}

ProrateResult ProrateTimesheetLines(unsigned long timesheetID, int recordType, const rt::Decimal& salary) {
  fw::access(PRTD.file()).Open();
  long count = 0;
  // the hours are counted in exact decimals: in floating point the remaining hours can miss the last
  // part's hours by a trace, which would leave the salary's last cents undistributed
  rt::Decimal hours;
  if (tsCalcFirstLine(timesheetID))
    while (tsCalcNextLine(timesheetID))
      if (PRTD.RecordType == recordType) {
        ++count;
        hours += PRTD.RegHours.value() + PRTD.OvtHours.value() + PRTD.PremiumHours.value();
      }
  ProrateResult result = ProrateResult::Done;
  if (count == 0) {
    result = ProrateResult::NoLines;
  } else if (hours.isZero() && count > 1) {
    result = ProrateResult::NoHours;
  } else if (tsCalcFirstLine(timesheetID)) {
    const double rate = hours.isZero() ? 0 : salary.toDouble() / hours.toDouble();
    rt::Decimal remainingSalary = salary;
    rt::Decimal remainingHours = hours;
    while (tsCalcNextLine(timesheetID)) {
      if (PRTD.RecordType != recordType) continue;
      if (hours.isZero()) {
        PRTD.Amount = salary;
      } else {
        PRTD.RegRate = rate;
        PRTD.OvtRate = rate;
        PRTD.PremiumRate = rate;
        rt::Decimal parts[3];
        const rt::Decimal partHours[3] = {PRTD.RegHours.value(), PRTD.OvtHours.value(), PRTD.PremiumHours.value()};
        for (int i = 0; i < 3; ++i) {
          // the last hours of the timesheet take what is left, so the sum is exactly the salary
          parts[i] = remainingHours != partHours[i] ? tsCalcCents(partHours[i].toDouble() * rate) : remainingSalary;
          remainingSalary -= parts[i];
          remainingHours -= partHours[i];
        }
        PRTD.RegEarnings = parts[0];
        PRTD.OvtEarnings = parts[1];
        PRTD.PremiumEarnings = parts[2];
        PRTD.Amount = parts[0] + parts[1] + parts[2];
      }
      db::put(PRTD.file());
    }
  }
  fw::access(PRTD.file()).Close();
  return result;
}

double EstimateStandardDeductions(std::uint16_t employeeID, const TimesheetTotals& t) {
  double estimate = 0, ofNet = 0;  // percents of the net, taken from what the others leave
  fw::access(PRED.file()).Open();
  fw::access(PRD.file()).Open();
  db::clear(PRED.file());
  PRED.EmployeeID = employeeID;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID)) {
    while (db::next(PRED.file()) && PRED.EmployeeID == employeeID) {
      PRD.DedNumber = PRED.DedNumber;
      if (!db::get(PRD.KEYDEDNUMBER)) continue;   // no definition: nothing to estimate
      const std::string type = PRD.Type.clip();
      const double rate = PRED.Rate;
      if (type == "Flat Amount")
        estimate += rate;
      else if (type == "Amount per Hour")
        estimate += rate * (t.regHours + t.ovtHours + t.premiumHours).toDouble();
      else if (type == "Percent of Gross")
        estimate += rate * t.grossPay.toDouble() / 100;
      else if (type == "Percent of Net")
        ofNet += rate;
    }
  }
  fw::access(PRD.file()).Close();
  fw::access(PRED.file()).Close();
  // A deposit of a part of the net never takes more than the net the pay leaves (100 % of it at most).
  const double net = std::max(0.0, (t.grossPay + t.nonTax - t.deductions).toDouble() - estimate);
  return estimate + net * std::min(ofNet, 100.0) / 100;
}

std::string WrapNoteText(std::string_view note) {
  std::string t(note);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  for (std::size_t pos = 49; pos < t.size();) {
    if (t[pos] == ' ') {
      t[pos] = '|';
      pos += 50;
    } else {
      ++pos;
    }
  }
  return t;
}

void ShowImportantNotes(std::uint16_t employeeID) {
  fw::access(NOTE.file()).Open();
  std::vector<std::pair<std::string, std::string>> notes;
  db::clear(NOTE.file());
  NOTE.EmployeeID = employeeID;
  if (db::set(NOTE.KEYEMPLOYEEID, NOTE.KEYEMPLOYEEID))
    while (db::next(NOTE.file()) && NOTE.EmployeeID == employeeID)
      if (NOTE.RemindType == 1) notes.emplace_back(NOTE.Heading.clip(), WrapNoteText(NOTE.Note.view()));
  fw::access(NOTE.file()).Close();
  for (const auto& [heading, text] : notes) ui::Message(heading + "|" + text, "Important Employee Note", "~bell.ico");
}

const char* WeekdayName(long date) {
  static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return names[rt::weekday(date)];
}

std::string MonthDayText(long date) {
  return std::to_string(rt::month(date)) + "/" + std::to_string(rt::day(date));
}

bool JobHeaderRebuild::Run() {
  bool allWritten = true;
  fw::access(PRTHJ.file()).Open();
  fw::access(PRTD.file()).Open();
  const unsigned long id = PRTH.TimesheetID;
  std::vector<unsigned long> jobLines;
  if (tsCalcFirstLine(id))
    while (tsCalcNextLine(id))
      if (PRTD.DetailType == "Job") jobLines.push_back(PRTD.DetailID);
  for (unsigned long detail : jobLines) {
    PRTD.DetailID = detail;
    if (!db::get(PRTD.KEYDETAILID)) continue;
    db::clear(PRTHJ.file());
    PRTHJ.BatchID = PRTH.BatchID;
    PRTHJ.JobID = PRTD.JobID;
    if (!db::get(PRTHJ.KEYBATCHJOB, 2)) {
      db::clear(PRTHJ.file());
      // a number no window of any program holds: lines entered by job may carry any other
      if (!data::PrimeJobTimesheetHeader()) {
        tsCalcShowFileError(" Autoincrementing PRTimHdJ");
        allWritten = false;
        continue;
      }
      PRTHJ.JobID = PRTD.JobID;
      PRTHJ.BatchID = PRTH.BatchID;
      PRTHJ.EndDate = static_cast<long>(PRTH.EndDate);
      if (!db::add(PRTHJ.file())) {
        tsCalcShowFileError(" Inserting PRTimHdJ");
        allWritten = false;
        continue;
      }
    }
    if (PRTD.JobTimesheetID != PRTHJ.JobTimesheetID) {
      PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
      if (!db::put(PRTD.file())) {
        tsCalcShowFileError(" Saving PRTimDet");
        allWritten = false;
      }
    }
  }

  std::vector<unsigned long> orphans;
  db::set(PRTHJ.file());
  while (db::next(PRTHJ.file())) {
    PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
    if (!db::get(PRTD.KEYJOBTIMESHEETID)) orphans.push_back(PRTHJ.RecordID);
  }
  for (unsigned long rec : orphans) {
    PRTHJ.RecordID = rec;
    if (db::get(PRTHJ.KEYRECORDID) && !db::del(PRTHJ.file())) {
      tsCalcShowFileError(" Deleting PRTimHdJ");
      allWritten = false;
    }
  }
  fw::access(PRTD.file()).Close();
  fw::access(PRTHJ.file()).Close();
  return allWritten;
}

}  // namespace cvnpr
