// The demo company's paid payroll: the fiscal periods of this year, the check run's accounts and
// format, and the thirteen weeks before this one posted and paid through the posting control, so
// that the payroll reports have a quarter of figures.
#include <string>
#include <vector>

#include "cvnpr/checks/paycheck_window.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/suite/posting.h"

namespace cvnpr {
namespace {

constexpr int kDemoPayWeeks = 13;
const char* const kDemoPayMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

std::string demoPayUpper3(const char* month) {
  std::string s(month, 3);
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

bool demoPayAccount(const std::string& account, const char* description, long nextCheck) {
  db::clear(GLM.file());
  GLM.Account = account;
  if (db::get(GLM.KEYACCOUNT)) {
    if (nextCheck == 0) return true;
    GLM.NextCheckNumber = rt::Decimal(nextCheck);
    if (GLM.NextVoucherNumber.value() == rt::Decimal(0)) GLM.NextVoucherNumber = rt::Decimal(1);
    return db::put(GLM.file());
  }
  db::clear(GLM.file());
  GLM.Account = account;
  GLM.Description = description;
  GLM.NextCheckNumber = rt::Decimal(nextCheck);
  // The direct-deposit vouchers are numbered from the same account (a voucher number is never 0).
  if (nextCheck != 0) GLM.NextVoucherNumber = rt::Decimal(1);
  return db::add(GLM.file());
}

// One posted and paid week: a batch of 40 hours for each active hourly employee, posted, its checks
// numbered from `next` and dated the Friday, and the run posted as paid.
bool demoPayWeek(long end, long& next) {
  db::clear(PRB.file());
  if (!db::primeAutoNumber(PRB.KEYBATCHID)) return false;
  PRB.UserID = "ADM";
  PRB.Description = "Week ending " + rt::trim(rt::format(static_cast<long long>(end), "@d1"));
  PRB.DefaultTimesheetType = "W";
  if (!db::add(PRB.file())) return false;
  const std::uint16_t batch = PRB.BatchID;
  std::vector<std::uint16_t> hourly;
  if (db::set(PRE.KEYEMPLOYEEID))
    while (db::next(PRE.file()))
      if (PRE.Status == 1 && PRE.PayType.clip() == "Hourly") hourly.push_back(PRE.EmployeeID);
  for (std::uint16_t id : hourly) {
    db::clear(PRTH.file());
    if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) return false;
    PRTH.EmployeeID = id;
    PRTH.BatchID = std::to_string(batch);
    PRTH.EndDate = end;
    PRTH.Type = "T";
    if (!db::add(PRTH.file())) return false;
    db::clear(PRTD.file());
    if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return false;
    PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
    PRTD.EmployeeID = id;
    PRTD.BatchID = batch;
    PRTD.RecordType = 1;
    PRTD.Date = end - 1;
    PRTD.RegHours = rt::Decimal(40);
    PRTD.RegRate = 18.0 + id % 7;
    if (!db::add(PRTD.file())) return false;
  }
  TAGQUE.free();
  TAGQUE->TAGPTR = batch;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  TAGQUE.free();
  if (POSTTYPE != data::PostDone) return false;
  // The week's checks, as a check run stamps them.
  std::vector<long> unpaid;
  db::clear(PRTR.file());
  PRTR.Paid = 0;
  if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
    while (db::next(PRTR.file()) && PRTR.Paid == 0)
      if (long(PRTR.PeriodEndDate) == end && PRTR.CheckNo.clip().empty()) unpaid.push_back(PRTR.TransID);
  for (long t : unpaid) {
    PRTR.TransID = static_cast<std::int32_t>(t);
    if (!db::get(PRTR.KEYTRANSID)) return false;
    PRTR.Paid = 2;
    PRTR.CheckNo = std::to_string(next++);
    PRTR.CheckDate = end - 1;
    if (!db::put(PRTR.file())) return false;
  }
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 0;
  GLOBALDATE = end - 1;
  POSTINGCONTROL();
  if (POSTTYPE != data::PostDone) return false;
  // The posted batch is empty now; it leaves the batch list.
  PRB.BatchID = batch;
  return db::get(PRB.KEYBATCHID) && db::del(PRB.file());
}

}  // namespace

bool FillDemoPayroll() {
  std::vector<db::File*> files = {&GLF.file(), &GLM.file(), &SYS.file(), &PRB.file(), &PRTH.file(),
                                  &PRTD.file(), &PRTR.file(), &PRE.file()};
  for (db::File* f : files)
    if (fw::access(*f).Open() != fw::Level::Benign) return false;
  struct Closer {
    std::vector<db::File*>& files;
    ~Closer() {
      for (db::File* f : files) fw::access(*f).Close();
    }
  } closer{files};
  if (db::records(GLF.file()) > 0) return true;  // once
  const long today = rt::today();
  const int year = rt::year(today);
  for (int m = 1; m <= 12; ++m) {
    db::clear(GLF.file());
    GLF.FiscalPeriod = static_cast<std::uint16_t>(m);
    GLF.Label = demoPayUpper3(kDemoPayMonths[m - 1]);
    GLF.StartDate = rt::date(m, 1, year);
    GLF.EndDate = rt::date(m, rt::daysInMonth(m, year), year);
    GLF.Status = "O";
    GLF.Description = std::string(kDemoPayMonths[m - 1]) + " " + std::to_string(year);
    GLF.Quarter = static_cast<std::uint8_t>((m - 1) / 3 + 1);
    if (!db::add(GLF.file())) return false;
  }
  db::clear(SYS.file());
  if (!db::set(SYS.file()) || !db::next(SYS.file())) return false;
  if (SYS.PRChecking.clip().empty()) SYS.PRChecking = "1000";
  if (SYS.DDCashAccount.clip().empty()) SYS.DDCashAccount = SYS.PRChecking.clip();
  if (SYS.MissingAccounts.clip().empty()) SYS.MissingAccounts = "9999";
  if (SYS.CheckFormat.clip().empty()) SYS.CheckFormat = "9039";
  SYS.CurrentFiscalPeriod = rt::Decimal(static_cast<long>(rt::month(today)));
  SYS.CurrentFPLabel = demoPayUpper3(kDemoPayMonths[rt::month(today) - 1]);
  const std::string checking = SYS.PRChecking.clip(), missing = SYS.MissingAccounts.clip();
  if (!db::put(SYS.file())) return false;
  if (!demoPayAccount(missing, "Missing Accounts", 0)) return false;
  long next = 1001;
  const long thisSaturday = today + (6 - rt::weekday(today));
  for (int w = kDemoPayWeeks; w >= 1; --w)
    if (!demoPayWeek(thisSaturday - 7 * w, next)) return false;
  return demoPayAccount(checking, "Payroll Checking", next);
}

}  // namespace cvnpr
