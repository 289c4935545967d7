// The payroll processing window, headless, on companies of 500 and 5,000 employees with one weekly
// batch holding a timesheet of five day lines for each (one in ten also with taxable or non-taxable
// other pay or a one-time deduction, one in fifty a hand check), their job timesheets, and two more
// batches; the register of numbers holds each timesheet's and job timesheet's number as taken by a
// program that has since ended, and eight numbers of a program running on another machine. Prints
// "name value [target]" lines; times are processor time of the process (medians of
// fifteen runs, the two companies taking turns), steadier than the clock on a busy machine:
//   batch_open_ms_500, batch_open_ms_5000     opening the window up to its first event, then Close
//   batch_return_ms_500, batch_return_ms_5000 Change on a timesheet and back (the timesheet form
//                                             stands in as a procedure that returns at once)
//   batch_first_open_ms_500, _5000  the first opening in the process, which builds the employee
//                        name list and copies the timesheet tables that later openings keep while
//                        the tables stay as they were, and settles the ended program's numbers
//                        (one run: a figure without a target)
//   batch_open_growth    batch_open_ms_5000 / batch_open_ms_500 (target at most 2)
//   batch_return_growth  the same for the return (target at most 2)
//   bench_batch_window [employees]   one size alone, for a profiler (no targets)
// The companies are in /dev/shm when the machine has it.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "cvnpr/batches/batch_work.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"

namespace bench_batch_window {

namespace {

void batchBenchCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_batch_window: %s failed: %d %s\n", what, rt::errorCode(), rt::error().c_str());
    std::exit(1);
  }
}

struct BatchCompany {
  std::string folder;
  std::shared_ptr<db::Database> db;

  explicit BatchCompany(int employees) {
    std::error_code ec;
    const std::string where = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/" : rt::tempFolder();
    std::string pattern = where + "cvn-bench-batch-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    batchBenchCheck(::mkdtemp(buf.data()) != nullptr, "temporary folder");
    folder = buf.data();
    db = db::Database::open(folder, data::companyDictionary());
    batchBenchCheck(db != nullptr, "company");
    use();
    fill(employees);
  }
  ~BatchCompany() {
    db::Database::setCurrent(nullptr);
    db.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // This company is the one the window opens on.
  void use() {
    db::Database::setCurrent(db);
    data::resetGlobals();
    USERID = "ABC";
    GNAME = "ABC";
    COMPANYID = "TEST";
    DATAPATH = folder;
    INIPATH = folder;
    CONTROLPATH = folder;
  }

  void fill(int employees) {
    for (db::File* f : {&USR.file(), &SYS.file(), &PRE.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(),
                        &JCH.file(), &NET.file(), &PRNUM.file(), &NSES.file()})
      if (!f->isOpen()) batchBenchCheck(db::open(*f), "open");
    db::clear(USR.file());
    USR.UserID = "ABC";
    USR.EmployeeAccess = 1;
    USR.ShowPayAmounts = 1;
    USR.PostPayroll = 1;
    USR.EnterHandchecks = 1;
    USR.EnterVoids = 1;
    batchBenchCheck(db::add(USR.file()), "user");
    db::clear(SYS.file());
    SYS.CompanyName = "Tessaly Builders";
    batchBenchCheck(db::add(SYS.file()), "company record");
    constexpr int kJobs = 40;
    for (int j = 1; j <= kJobs; ++j) {
      db::clear(JCH.file());
      JCH.JobID = std::to_string(1000 + j);
      JCH.JobName = "Job " + std::to_string(j);
      batchBenchCheck(db::add(JCH.file()), "job");
    }
    for (std::uint16_t b = 1; b <= 3; ++b) {
      db::clear(PRB.file());
      PRB.BatchID = b;
      PRB.UserID = "ABC";
      PRB.Description = "Week " + std::to_string(10 + b);
      PRB.SortID = b * 10u;
      batchBenchCheck(db::add(PRB.file()), "batch");
    }
    static const char* last[] = {"Smith", "Jones", "Brown", "Taylor", "Wilson", "Davies", "Evans", "Thomas",
                                 "Garcia", "Nguyen", "Miller", "Lopez"};
    const long end = rt::date(3, 13, 2026);
    db::beginTransaction({&PRE.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file()}, 5);
    // The numbers, as the register gave them out: to session 71, a program that has ended, and eight
    // (windows still open) to session 72, a program of another machine.
    db::clear(NSES.file());
    NSES.SessionID = 72;
    NSES.CompanyID = "TEST";
    NSES.UserID = "BOB";
    NSES.Host = "another-machine";
    NSES.ProcessID = 4321;
    batchBenchCheck(db::add(NSES.file()), "session");
    auto registerNumber = [](char kind, unsigned long number, std::uint32_t session) {
      char text[16];
      std::snprintf(text, sizeof text, "%010lu", number);
      db::clear(PRNUM.file());
      batchBenchCheck(db::primeAutoNumber(PRNUM.KEYRECORDID), "register row");
      PRNUM.Kind = std::string(1, kind);
      PRNUM.Number = text;
      PRNUM.UserID = "ABC";
      PRNUM.Date = rt::date(3, 12, 2026);
      PRNUM.Session = session;
      batchBenchCheck(db::add(PRNUM.file()), "register row");
    };
    for (int e = 1; e <= kJobs; ++e) registerNumber('K', static_cast<unsigned long>(e), 71);
    for (int e = 1; e <= employees; ++e) registerNumber('T', static_cast<unsigned long>(e), 71);
    for (int e = 1; e <= 8; ++e) registerNumber('T', static_cast<unsigned long>(employees + e), 72);
    for (int e = 1; e <= kJobs; ++e) {
      db::clear(PRTHJ.file());
      PRTHJ.RecordID = static_cast<std::uint32_t>(e);
      PRTHJ.JobID = std::to_string(1000 + e);
      PRTHJ.BatchID = "1";
      PRTHJ.EndDate = end;
      PRTHJ.JobTimesheetID = static_cast<std::uint32_t>(e);
      batchBenchCheck(db::add(PRTHJ.file()), "job timesheet");
    }
    unsigned long detail = 0;
    for (int e = 1; e <= employees; ++e) {
      db::clear(PRE.file());
      PRE.EmployeeID = static_cast<std::uint16_t>(e);
      PRE.LastName = std::string(last[e % 12]) + std::to_string(e * 7919 % employees);
      PRE.FirstName = "F" + std::to_string(e);
      PRE.Middle = "Q";
      PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      PRE.Status = 1;
      PRE.PayPeriods = 52;
      batchBenchCheck(db::add(PRE.file()), "employee");
      db::clear(PRTH.file());
      PRTH.TimesheetID = static_cast<std::uint32_t>(e);
      PRTH.EmployeeID = static_cast<std::uint16_t>(e);
      PRTH.BatchID = "1";
      PRTH.EndDate = end;
      PRTH.Type = e % 50 == 0 ? "H" : "T";
      if (e % 50 == 0) PRTH.CheckNo = std::to_string(5000 + e);
      batchBenchCheck(db::add(PRTH.file()), "timesheet");
      for (int d = 0; d < 6; ++d) {
        const int type = d < 5 ? 1 : e % 30 == 0 ? 3 : e % 30 == 10 ? 4 : e % 30 == 20 ? 5 : 0;
        if (type == 0) break;
        db::clear(PRTD.file());
        PRTD.DetailID = static_cast<std::uint32_t>(++detail);
        PRTD.TimesheetID = e;
        PRTD.EmployeeID = static_cast<std::uint16_t>(e);
        PRTD.InputOrder = static_cast<std::uint16_t>(d + 1);
        PRTD.RecordType = static_cast<std::uint8_t>(type);
        PRTD.Date = end - 6 + d;
        PRTD.DetailType = "Job";
        PRTD.JobID = std::to_string(1001 + e % kJobs);
        PRTD.JobTimesheetID = static_cast<std::uint32_t>(1 + e % kJobs);
        PRTD.CostCode = "100";
        PRTD.RegHours = 8;
        PRTD.RegRate = 25;
        PRTD.RegEarnings = 200;
        batchBenchCheck(db::add(PRTD.file()), "line");
      }
    }
    batchBenchCheck(db::commit(), "commit");
    for (const auto& t : data::tables())
      if (!t.alias && t.buffer().isOpen()) db::close(t.buffer());
    db::close(PRNUM.file());   // the company's own tables are not among the module's
    db::close(NSES.file());
  }
};

// One run of a script over the window; answers the processor time it took.
double batchRunOnce(ui::Script& s) {
  const double c0 = benchfig::cpuMs();
  s.run([] { BrowsePRBatch(); });
  const double t = benchfig::cpuMs() - c0;
  if (!s.ok()) {
    std::fprintf(stderr, "bench_batch_window: %s\n", s.failure().c_str());
    std::exit(1);
  }
  return t;
}

struct BatchFigures {
  double open = -1, back = -1, first = -1;
};

// One opening of the window on the company in use, then Close.
double batchOpenOnce() {
  ui::Script s;
  s.on("BrowsePRBatch").close();
  return batchRunOnce(s);
}

// Change on the highlighted timesheet: the form stands in as a procedure that notes the processor
// time at each call; from one call to the next is one return (the lists read again) and one Change.
double batchReturnOnce() {
  constexpr int kChanges = 12;
  static std::vector<double> calls;
  calls.clear();
  cvnpr::RegisterExport("UpdatePRTimHd", "", [] {
    calls.push_back(benchfig::cpuMs());
    GLOBALRESPONSE = 2;
  });
  ui::Script s;
  auto on = s.on("BrowsePRBatch");
  for (int i = 0; i < kChanges; ++i) on.press("?CHANGE");
  on.close();
  batchRunOnce(s);
  cvnpr::RegisterExport("UpdatePRTimHd", "", {});
  return calls.size() == kChanges ? (calls.back() - calls.front()) / (kChanges - 1) : -1;
}

// The companies take turns, so that a change in the machine's load falls on both alike; the
// first opening of each (which works out what later ones keep) is not counted.
std::vector<BatchFigures> measureBatchWindows(std::vector<BatchCompany*> companies, int rounds) {
  std::vector<std::vector<double>> opens(companies.size()), backs(companies.size());
  std::vector<double> first(companies.size());
  for (int round = -1; round < rounds; ++round)
    for (std::size_t c = 0; c < companies.size(); ++c) {
      companies[c]->use();
      const double t = batchOpenOnce();
      if (round < 0) {
        first[c] = t;
        continue;
      }
      opens[c].push_back(t);
      if (round % 3 == 0) backs[c].push_back(batchReturnOnce());
    }
  std::vector<BatchFigures> out;
  for (std::size_t c = 0; c < companies.size(); ++c)
    out.push_back({benchfig::median(opens[c]), benchfig::median(backs[c]), first[c]});
  return out;
}

}  // namespace

int run(int argc, char** argv) {
  if (argc > 1) {
    // One size alone (for a profiler): its figures, no targets.
    const int n = std::atoi(argv[1]);
    BatchCompany co(n > 0 ? n : 5000);
    const BatchFigures f = measureBatchWindows({&co}, 15).front();
    benchfig::value("batch_open_ms", f.open);
    benchfig::value("batch_return_ms", f.back);
    return 0;
  }
  BatchCompany small(500), large(5000);
  const std::vector<BatchFigures> f = measureBatchWindows({&small, &large}, 15);
  benchfig::value("batch_open_ms_500", f[0].open);
  benchfig::value("batch_open_ms_5000", f[1].open);
  benchfig::value("batch_first_open_ms_500", f[0].first);
  benchfig::value("batch_first_open_ms_5000", f[1].first);
  benchfig::value("batch_return_ms_500", f[0].back);
  benchfig::value("batch_return_ms_5000", f[1].back);
  benchfig::atMost("batch_open_growth", f[0].open > 0 ? f[1].open / f[0].open : -1, 2);
  benchfig::atMost("batch_return_growth", f[0].back > 0 ? f[1].back / f[0].back : -1, 2);
  return benchfig::finish("bench_batch_window");
}

}  // namespace bench_batch_window
