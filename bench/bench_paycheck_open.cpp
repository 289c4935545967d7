// The Print Paychecks window opening on a company of 500 and of 5,000 employees, of whom the same 100
// have a week to be paid (the others carry only paid transactions). The opening reads the employees
// with unpaid transactions by key, so it should cost the same whatever the size of the company.
// Prints "name value target" lines (processor time of the whole process, median of several openings):
//   paycheck_open_first_ms_500, paycheck_open_first_ms_5000   the first opening (marks the employees)
//   paycheck_open_ms_500, paycheck_open_ms_5000               the openings after it
//   paycheck_open_growth   the first opening at 5,000 over 500 (target at most 2)
// Exits non-zero when a figure misses its target.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "platform/data/globals.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace bench_paycheck_open {

namespace {

constexpr int kUnpaid = 100;

double openBenchCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

void openBenchCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_paycheck_open: %s failed: %d %s\n", what, rt::errorCode(), rt::error().c_str());
    std::exit(1);
  }
}

// The processor time of one opening and closing of the window.
double openBenchOnce() {
  ui::Script s;
  s.on("PaycheckOptions").press("&Cancel");
  const double t0 = openBenchCpuMs();
  s.run([] { cvnpr::PaycheckOptions(); });
  const double ms = openBenchCpuMs() - t0;
  if (!s.ok()) {
    std::fprintf(stderr, "bench_paycheck_open: %s\n", s.failure().c_str());
    std::exit(1);
  }
  return ms;
}

struct OpenTimes {
  double first = 0, again = 0;
};

double openBenchMedian(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

OpenTimes openBenchCompany(int employees) {
  testfx::Company co;
  openBenchCheck(co.ok(), "company");
  data::resetGlobals();
  INIPATH = co.folder();
  DATAPATH = co.folder();
  CONTROLPATH = co.folder();
  APPDATAFOLDER = co.folder();
  USERID = "ABC";
  GNAME = "ABC";
  COMPANYID = "TEST";
  openBenchCheck(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
    u.ShowPayAmounts = 1;
    u.PostPayroll = 1;
  }), "user");
  for (db::File* f : {&NET.file(), &SYS.file(), &PRE.file(), &PRTR.file(), &GLM.file(), &GLF.file(), &GLBK.file(),
                      &PRLIM.file(), &USR.file()})
    openBenchCheck(co.open(*f), "open");
  db::clear(NET.file());
  NET.UserID = "ABC";
  NET.CompanyID = "TEST";
  NET.ActiveCompany = "TEST";
  openBenchCheck(db::add(NET.file()), "network user");
  db::clear(SYS.file());
  SYS.CompanyName = "Tessaly Builders";
  SYS.PRChecking = "1010";
  SYS.CheckFormat = "9039";
  openBenchCheck(db::add(SYS.file()), "company record");
  db::clear(GLM.file());
  GLM.Account = "1010";
  GLM.NextCheckNumber = rt::Decimal(1001);
  openBenchCheck(db::add(GLM.file()), "account");
  const long today = rt::today();
  db::clear(GLF.file());
  GLF.FiscalPeriod = 1;
  GLF.StartDate = rt::date(rt::month(today), 1, rt::year(today));
  GLF.EndDate = rt::date(rt::month(today), rt::daysInMonth(rt::month(today), rt::year(today)), rt::year(today));
  GLF.Status = "O";
  openBenchCheck(db::add(GLF.file()), "period");
  CURRENTFISCALPERIOD = 1;
  openBenchCheck(db::beginTransaction({&PRE.file(), &PRTR.file()}, 5), "transaction");
  for (int e = 1; e <= employees; ++e) {
    const auto id = static_cast<std::uint16_t>(e);
    openBenchCheck(co.addEmployee(id, "Last" + std::to_string(e), "First" + std::to_string(e)), "employee");
    // every employee has a paid week; the first ones also a week to pay
    openBenchCheck(co.addTransaction(0, id, [](PRTRANS_Record& t) { t.Paid = 1; }), "paid week");
    if (e <= kUnpaid) openBenchCheck(co.addTransaction(0, id, [](PRTRANS_Record& t) { t.Paid = 0; }), "unpaid week");
  }
  openBenchCheck(db::commit(), "commit");
  OpenTimes t;
  t.first = openBenchOnce();
  std::vector<double> again;
  for (int i = 0; i < 5; ++i) again.push_back(openBenchOnce());
  t.again = openBenchMedian(again);
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  return t;
}

}  // namespace

int run(int, char**) {
  // the first company warms the process (fonts, templates, the window's code); it is not counted
  openBenchCompany(100);
  // the first opening marks the employees to pay: each size is built anew for every sample
  std::vector<double> first500, first5000, again500, again5000;
  for (int i = 0; i < 3; ++i) {
    const OpenTimes small = openBenchCompany(500), large = openBenchCompany(5000);
    first500.push_back(small.first);
    first5000.push_back(large.first);
    again500.push_back(small.again);
    again5000.push_back(large.again);
  }
  const double f500 = openBenchMedian(first500), f5000 = openBenchMedian(first5000);
  const double growth = f500 > 0 ? f5000 / f500 : -1;
  std::printf("paycheck_open_first_ms_500 %.2f\n", f500);
  std::printf("paycheck_open_first_ms_5000 %.2f\n", f5000);
  std::printf("paycheck_open_ms_500 %.2f\n", openBenchMedian(again500));
  std::printf("paycheck_open_ms_5000 %.2f\n", openBenchMedian(again5000));
  const bool met = growth >= 0 && growth <= 2;
  std::printf("paycheck_open_growth %.2f target 2 %s\n", growth, met ? "met" : "MISSED");
  return met ? 0 : 1;
}

}  // namespace bench_paycheck_open
