#include "platform/suite/fiscal_periods.h"

#include <algorithm>
#include <vector>

#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace suite {
namespace {

struct FiscalOpen : db::OpenTables {
  FiscalOpen() : db::OpenTables({&GLF.file()}) {}
};

// Every period, by number.
std::vector<GLFISCAL_Record> fiscalPeriodRows() {
  std::vector<GLFISCAL_Record> out;
  db::clear(GLF.file());
  if (db::set(GLF.KEYFISCALPERIODUP))
    while (db::next(GLF.file())) out.push_back(GLF.record());
  return out;
}

// A day a year on: the same month and day (the 28th for the 29th of February), and the last day of
// the month for a month's last day.
long fiscalYearOn(long day) {
  const int m = rt::month(day), d = rt::day(day);
  const long y = rt::year(day) + 1;
  const int last = rt::daysInMonth(m, y);
  return rt::date(m, d == rt::daysInMonth(m, y - 1) ? last : std::min(d, last), y);
}

// The description a year on: the year it names (four digits) moved on by one.
std::string fiscalDescriptionOn(const std::string& text, long year) {
  const std::string from = std::to_string(year), to = std::to_string(year + 1);
  std::string out = text;
  const std::size_t at = out.rfind(from);
  if (at != std::string::npos) out.replace(at, from.size(), to);
  return out;
}

}  // namespace

std::uint16_t FiscalPeriodOf(long day) {
  if (day == 0) return 0;
  const FiscalOpen opened;
  for (const GLFISCAL_Record& p : fiscalPeriodRows())
    if (long(p.StartDate) != 0 && long(p.StartDate) <= day && day <= long(p.EndDate)) return p.FiscalPeriod;
  return 0;
}

bool AddFiscalYearFor(long day, FiscalYearAdded& added, std::string& error) {
  added = FiscalYearAdded{};
  error.clear();
  if (day == 0) return false;
  const FiscalOpen opened;
  const std::vector<GLFISCAL_Record> periods = fiscalPeriodRows();
  if (periods.size() < 12) return false;
  const GLFISCAL_Record& lastRow = periods.back();
  if (day <= long(lastRow.EndDate)) return false;
  // The year's shape: the last twelve periods, a year on.
  std::vector<GLFISCAL_Record> next(periods.end() - 12, periods.end());
  for (std::size_t i = 0; i < next.size(); ++i) {
    GLFISCAL_Record& p = next[i];
    const long year = rt::year(long(p.StartDate));
    p.FiscalPeriod = static_cast<std::uint16_t>(lastRow.FiscalPeriod + 1 + i);
    p.StartDate = fiscalYearOn(long(p.StartDate));
    p.EndDate = fiscalYearOn(long(p.EndDate));
    p.Status = "O";
    p.Description = fiscalDescriptionOn(p.Description.clip(), year);
  }
  if (day < long(next.front().StartDate) || day > long(next.back().EndDate)) return false;
  const bool own = !db::inTransaction();
  if (own && !db::beginTransaction({&GLF.file()}, 5)) {
    error = rt::error();
    return false;
  }
  bool ok = true;
  for (const GLFISCAL_Record& p : next) {
    GLF.record() = p;
    if (!db::add(GLF.file())) {
      ok = false;
      break;
    }
  }
  if (!ok) error = rt::error();
  if (own) {
    if (ok) {
      ok = db::commit();
      if (!ok) error = rt::error();
    } else {
      db::rollback();
    }
  }
  if (!ok) {
    // Made meanwhile by another session: the periods are there, this call made none.
    if (FiscalPeriodOf(day) != 0) error.clear();
    return false;
  }
  added.first = next.front().FiscalPeriod;
  added.last = next.back().FiscalPeriod;
  added.start = long(next.front().StartDate);
  added.end = long(next.back().EndDate);
  added.lastBefore = lastRow.FiscalPeriod;
  added.endBefore = long(lastRow.EndDate);
  return true;
}

bool AddCalendarFiscalYear(int year, std::string& error) {
  static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
  error.clear();
  const FiscalOpen opened;
  const std::vector<GLFISCAL_Record> periods = fiscalPeriodRows();
  const long first = rt::date(1, 1, year), last = rt::date(12, 31, year);
  for (const GLFISCAL_Record& p : periods)
    if (long(p.StartDate) <= last && long(p.EndDate) >= first) {
      error = "The fiscal period " + std::to_string(p.FiscalPeriod) + " (" + p.Description.clip() + ") lies in " +
              std::to_string(year) + " already";
      return false;
    }
  const std::uint16_t number = periods.empty() ? 0 : periods.back().FiscalPeriod;
  const bool own = !db::inTransaction();
  if (own && !db::beginTransaction({&GLF.file()}, 5)) {
    error = rt::error();
    return false;
  }
  bool ok = true;
  for (int m = 1; m <= 12 && ok; ++m) {
    db::clear(GLF.file());
    GLF.FiscalPeriod = static_cast<std::uint16_t>(number + m);
    GLF.Label = rt::upper(std::string(months[m - 1]).substr(0, 3));
    GLF.StartDate = rt::date(m, 1, year);
    GLF.EndDate = rt::date(m, rt::daysInMonth(m, year), year);
    GLF.Status = "O";
    GLF.Description = std::string(months[m - 1]) + " " + std::to_string(year);
    GLF.Quarter = static_cast<std::uint8_t>((m - 1) / 3 + 1);
    ok = db::add(GLF.file());
  }
  if (!ok) error = rt::error();
  if (own) {
    if (ok && !db::commit()) {
      ok = false;
      error = rt::error();
    } else if (!ok) {
      const rt::ErrorState why = rt::saveError();
      db::rollback();
      rt::restoreError(why);
    }
  }
  return ok;
}

bool AddFiscalYear(int year, FiscalYearAdded& added, std::string& error) {
  added = FiscalYearAdded{};
  error.clear();
  if (year < 1900 || year > 2999) {
    error = "Enter the fiscal year, from 1900 to 2999.";
    return false;
  }
  const FiscalOpen opened;
  const std::vector<GLFISCAL_Record> periods = fiscalPeriodRows();
  if (!periods.empty()) {
    const GLFISCAL_Record& lastRow = periods.back();
    const long next = long(lastRow.EndDate) + 1;
    // a year the periods hold already (made meanwhile by another clerk, or asked twice)
    if (FiscalPeriodOf(rt::date(1, 1, year)) != 0 || FiscalPeriodOf(rt::date(12, 31, year)) != 0) {
      error = "The fiscal periods of " + std::to_string(year) + " are there already.";
      return false;
    }
    if (rt::year(next) != year) {
      error = "The periods follow on from period " + std::to_string(lastRow.FiscalPeriod) + ", which ends " +
              rt::format(long(lastRow.EndDate), "@d2") + ": the next fiscal year is " +
              std::to_string(rt::year(next)) + ".";
      return false;
    }
    if (periods.size() < 12) {
      error = "The company has " + std::to_string(periods.size()) +
              " fiscal periods: the next year follows the shape of the last twelve.";
      return false;
    }
    if (!AddFiscalYearFor(next, added, error) && error.empty())
      error = "The fiscal periods of " + std::to_string(year) + " are there already.";
    return error.empty();
  }
  if (!AddCalendarFiscalYear(year, error)) {
    // another clerk made them meanwhile: they are there, this call made none
    if (FiscalPeriodOf(rt::date(1, 1, year)) != 0)
      error = "The fiscal periods of " + std::to_string(year) + " are there already.";
    return false;
  }
  added.first = 1;
  added.last = 12;
  added.start = rt::date(1, 1, year);
  added.end = rt::date(12, 31, year);
  return true;
}

}  // namespace suite
