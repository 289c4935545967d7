// The paycheck run for 500 and 5,000 employees (one week of 40 hours each), as a clerk runs it: the
// batch posted through the posting control, then the Print Paychecks window opened, Print Checks
// pressed and the paper prompts answered: the checks built, printed (into the print spool) and put
// in one PDF through the plain layout, split per employee, and posted as paid. Prints
// "name value [target]" lines; times are processor time of the process:
//   posting_s_500, posting_s_5000   the batch's posting, with the employer's side: every employee
//                                   has a workers compensation and a liability code and state
//                                   unemployment, and every other one a union wage table with two
//                                   fringes (one withheld)
//   post_s_5000, post_growth        the same posting at 5,000, and posting_s_5000 / posting_s_500
//                                   (target at most 12: close to linear)
//   run_s_500, run_s_5000           the paycheck run through the window
//   checks_per_s                    checks per second at 5,000
//   run_growth                      run_s_5000 / run_s_500 (target at most 12: close to linear)
// and, beside the run at 5,000, its parts measured in the same run, each done the plainest way:
//   parts_rows_s    the rows the run added, changed and deleted, written with raw SQLite (one
//                   transaction, prepared statements) into a copy of the company as it was before
//   parts_paint_s   the run's pages painted with Qt alone into one PDF
//   parts_split_s   that PDF cut into one file per page with qpdf (report::splitPdf)
//   parts_s         their sum
//   run_vs_parts    run_s_5000 / parts_s (target at most 1.5)
// and the posting alone, on companies of 5,000 and 20,000 employees (five and three rounds):
//   posting_alone_s_N, posting_raw_s_N   the posting, and the rows it added, changed and deleted
//                                        written with raw SQLite into a copy of the company as it was
//                                        before (medians)
//   posting_vs_raw_N                     the median of the rounds' ratios (target at most 2)
// "bench_paycheck_run memory [N...]" runs the paycheck run alone at each size (5,000 and 20,000 unless
// given), without its parts:
//   run_peak_mb_N        the peak of the process's resident memory during the run above what it held
//                        before (the kernel's high-water mark, reset before the run)
//   run_kept_mb_N        the process's own memory (not the store's mapped pages) it held after the run
//   run_anon_mb_N        the highest of the process's own memory during the run (sampled every 20 ms)
//   run_mapped_mb_N      the highest of its mapped files' resident pages during the run (the store's
//                        pages when they are mapped), each above what it held before
//   run_peak_growth_mb   the last size's peak less the first's (target at most 25: a run bounded by a
//                        page's work holds about the same at any size)
// "bench_paycheck_run run N [rounds]" runs the paycheck run at N beside its parts alone (with rounds, the
// medians of the rounds and of their ratios), and "bench_paycheck_run
// posting N [rounds]" the posting alone, for a profiler (CVN_BENCH_TABLES
// set: the rows written, by table, on stderr; CVN_BENCH_KEEP set to a file name: the posted company
// of the last round copied there, to compare what two builds wrote).
// And a posting in several states beside the same checks in one, on companies made as a new office
// makes one (Kentucky, New York and New Jersey with the tables, insurance programs and localities the
// program carries for 2026) and the employer's side of the posting above (in Kentucky), with 4,200
// Kentucky residents, each a week of five daily lines of 8 hours (four rounds, each company fresh,
// each first in turn):
//   posting_one_state_s_N    the lines in Kentucky, no locality
//   posting_two_states_s_N   the same lines in New York (three) and New Jersey (two), whose programs
//                            take their part, each line with two localities
//   posting_states_raw_vs_one  the ratio of the rows each wrote (the last round's), written with
//                            raw SQLite into a copy of its company as it was before
//   posting_states_vs_one    the median of the rounds' ratios (target at most 1.2)
// "bench_paycheck_run states N [rounds]" runs it alone, for a profiler ("states N rounds two" posts
// the companies of several states alone, "one" those of one).
// The companies and the temporary files are in /dev/shm when the machine has it.
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_figures.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/setup/new_company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/backend.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/report/pdfedit.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"

namespace bench_paycheck_run {

namespace {

void paycheckBenchCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_paycheck_run: %s failed: %d %s\n", what, rt::errorCode(), rt::error().c_str());
    std::exit(1);
  }
}

std::string paycheckBenchFolder(const char* name) {
  std::error_code ec;
  const std::string where = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/" : rt::tempFolder();
  std::string pattern = where + name + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  paycheckBenchCheck(::mkdtemp(buf.data()) != nullptr, "temporary folder");
  return buf.data();
}

void paycheckBenchOpen(std::initializer_list<db::File*> files) {
  for (db::File* f : files)
    if (!f->isOpen() && !db::open(*f)) paycheckBenchCheck(rt::errorCode() == 52, "open");
}

// The employer's side every check bears: workers compensation code 5403 and liability code L1 of
// `state`, and union wage table 5 with health (an hour worked) and dues (withheld).
void paycheckBenchEmployer(const char* state) {
  db::clear(PRSW.file());
  PRSW.StateID = state, PRSW.WCID = "5403", PRSW.EmployerRate = 8.5, PRSW.EmployeeRate = 0.1;
  paycheckBenchCheck(db::add(PRSW.file()), "workers compensation rate");
  db::clear(PRSL.file());
  PRSL.StateID = state, PRSL.LBID = "L1", PRSL.EmployerRate = 1.5;
  paycheckBenchCheck(db::add(PRSL.file()), "liability rate");
  db::clear(PRD.file());
  PRD.DedNumber = 3;
  PRD.Description = "Union dues";
  PRD.Type = "Flat Amount";
  paycheckBenchCheck(db::add(PRD.file()), "deduction");
  for (auto [id, paidBy, ded] : {std::tuple{1, "Employer", 0}, std::tuple{2, "Employee", 3}}) {
    db::clear(PRF.file());
    PRF.FringeID = static_cast<std::uint32_t>(id);
    PRF.PaidBy = paidBy;
    PRF.DedNumber = static_cast<std::uint8_t>(ded);
    paycheckBenchCheck(db::add(PRF.file()), "fringe");
    db::clear(PRUD.file());
    paycheckBenchCheck(db::primeAutoNumber(PRUD.KEYRECORDID), "fringe line");
    PRUD.TableID = 5;
    PRUD.FringeID = static_cast<std::uint8_t>(id);
    PRUD.Type = id == 1 ? "W" : "P";
    PRUD.Rate = id == 1 ? 6.5 : 2;
    PRUD.PaidBy = paidBy;
    PRUD.DedNumber = static_cast<std::uint8_t>(ded);
    PRUD.WeeklyHourLimit = 40;
    paycheckBenchCheck(db::add(PRUD.file()), "fringe line");
  }
  db::clear(PRUT.file());
  PRUT.TableID = 5;
  PRUT.UnionID = "1";
  paycheckBenchCheck(db::add(PRUT.file()), "wage table");
}

// The company: the rates and a bracket table, the check run's accounts and format, this month's
// fiscal period open and current, the clerk, and one batch with a week of 40 hours per employee.
void paycheckBenchCompany(int employees, long end) {
  paycheckBenchOpen({&PRE.file(), &SYS.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTT.file(), &PRTI.file(),
                     &GLM.file(), &GLF.file(), &USR.file(), &NET.file(), &PRS.file(), &PRSW.file(), &PRSL.file(),
                     &PRD.file(), &PRF.file(), &PRUT.file(), &PRUD.file()});
  // The employer's setup: Utah's unemployment, workers compensation and liability rates, federal
  // unemployment, and union wage table 5 with health (an hour worked) and dues (withheld).
  db::clear(PRS.file());
  PRS.StateID = "UT";
  PRS.UnempEmployerRate = 1.2;
  PRS.UnempWageLimit = 50700;
  PRS.WCBase = 0;
  paycheckBenchCheck(db::add(PRS.file()), "state");
  paycheckBenchEmployer("UT");
  db::clear(SYS.file());
  SYS.FEDUNEMPRATE = 0.6;
  SYS.FEDUNEMPLIMIT = 7000;
  SYS.SSRATE = 6.2;
  SYS.SSLIMIT = 184500;
  SYS.MCRATE = 1.45;
  SYS.PRChecking = "1010";
  SYS.DDCashAccount = "1020";
  SYS.MissingAccounts = "9999";
  SYS.WagesPayable = "2000";
  SYS.CheckFormat = "9039";
  paycheckBenchCheck(db::add(SYS.file()), "company");
  for (auto [number, check, voucher] : {std::tuple{"1010", 1001, 0}, std::tuple{"1020", 0, 500}, std::tuple{"9999", 0, 0},
                                        std::tuple{"2000", 0, 0}}) {
    db::clear(GLM.file());
    GLM.Account = number;
    GLM.Description = std::string("Account ") + number;
    GLM.NextCheckNumber = rt::Decimal(check);
    GLM.NextVoucherNumber = rt::Decimal(voucher);
    paycheckBenchCheck(db::add(GLM.file()), "account");
  }
  const long today = rt::today();
  db::clear(GLF.file());
  GLF.FiscalPeriod = 12;
  GLF.Label = "DEC";
  GLF.StartDate = rt::date(rt::month(today), 1, rt::year(today));
  GLF.EndDate = rt::date(rt::month(today), rt::daysInMonth(rt::month(today), rt::year(today)), rt::year(today));
  GLF.Status = "O";
  GLF.Description = "This month";
  paycheckBenchCheck(db::add(GLF.file()), "fiscal period");
  CURRENTFISCALPERIOD = 12;
  db::clear(USR.file());
  USR.UserID = "ABC";
  USR.EmployeeAccess = 1;
  USR.ShowPayAmounts = 1;
  USR.PostPayroll = 1;
  paycheckBenchCheck(db::add(USR.file()), "user");
  db::clear(NET.file());
  NET.UserID = "ABC";
  NET.CompanyID = "TEST";
  NET.ActiveCompany = "TEST";
  paycheckBenchCheck(db::add(NET.file()), "signed-on user");
  db::clear(PRTT.file());
  paycheckBenchCheck(db::primeAutoNumber(PRTT.KEYTABLEID), "table");
  PRTT.StateID = "US";
  PRTT.TableName = "Single";
  paycheckBenchCheck(db::add(PRTT.file()), "table");
  const std::uint16_t table = PRTT.TableID;
  for (auto [minimum, rate] : {std::pair{0, 0.0}, std::pair{7500, 10.0}, std::pair{19900, 12.0}, std::pair{57900, 22.0}}) {
    db::clear(PRTI.file());
    paycheckBenchCheck(db::primeAutoNumber(PRTI.KEYRECORDID), "line");
    PRTI.TableID = table;
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    paycheckBenchCheck(db::add(PRTI.file()), "line");
  }
  db::clear(PRB.file());
  PRB.BatchID = 1;
  paycheckBenchCheck(db::add(PRB.file()), "batch");
  db::beginTransaction({&PRE.file(), &PRTH.file(), &PRTD.file()}, 5);
  for (int e = 1; e <= employees; ++e) {
    db::clear(PRE.file());
    PRE.EmployeeID = static_cast<std::uint16_t>(e);
    PRE.FirstName = "First" + std::to_string(e);
    PRE.LastName = "Last" + std::to_string(e);
    PRE.FullName = "First" + std::to_string(e) + " Last" + std::to_string(e);
    PRE.Status = 1;
    PRE.TaxTable = table;
    PRE.FICA = 1;
    PRE.PayPeriods = 52;
    PRE.RegularRate = 20 + e % 10;
    PRE.TaxState = "UT";
    PRE.WComp = "5403";
    PRE.Liability = "L1";
    PRE.DefaultUnion = e % 2 ? 5 : 0;
    paycheckBenchCheck(db::add(PRE.file()), "employee");
    db::clear(PRTH.file());
    paycheckBenchCheck(db::primeAutoNumber(PRTH.KEYTIMESHEETID), "entry");
    PRTH.BatchID = "1";
    PRTH.EmployeeID = static_cast<std::uint16_t>(e);
    PRTH.EndDate = end;
    PRTH.Type = "T";
    paycheckBenchCheck(db::add(PRTH.file()), "entry");
    db::clear(PRTD.file());
    paycheckBenchCheck(db::primeAutoNumber(PRTD.KEYDETAILID), "line");
    PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
    PRTD.EmployeeID = static_cast<std::uint16_t>(e);
    PRTD.RecordType = 1;
    PRTD.Date = end;
    PRTD.RegHours = rt::Decimal(40);
    paycheckBenchCheck(db::add(PRTD.file()), "line");
  }
  db::commit();
}

// ---- raw SQLite ----

int paycheckBenchCollate(void* noCase, int an, const void* a, int bn, const void* b) {
  const unsigned char* x = static_cast<const unsigned char*>(a);
  const unsigned char* y = static_cast<const unsigned char*>(b);
  const int n = an < bn ? an : bn;
  for (int i = 0; i < n; ++i) {
    int p = x[i], q = y[i];
    if (noCase) {
      if (p >= 'a' && p <= 'z') p -= 32;
      if (q >= 'a' && q <= 'z') q -= 32;
    }
    if (p != q) return p - q;
  }
  return an - bn;
}

sqlite3* paycheckBenchRaw(const std::string& file) {
  sqlite3* raw = nullptr;
  paycheckBenchCheck(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK,
                     "raw open");
  static int noCase = 1;
  sqlite3_create_collation(raw, "CVN", SQLITE_UTF8, nullptr, paycheckBenchCollate);
  sqlite3_create_collation(raw, "CVNNC", SQLITE_UTF8, &noCase, paycheckBenchCollate);
  sqlite3_busy_timeout(raw, 5000);
  return raw;
}

// A copy of the company as it stands (SQLite's online backup).
void paycheckBenchCopy(const std::string& from, const std::string& to) {
  sqlite3* src = paycheckBenchRaw(from);
  sqlite3* dst = nullptr;
  paycheckBenchCheck(sqlite3_open(to.c_str(), &dst) == SQLITE_OK, "copy open");
  sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
  paycheckBenchCheck(b != nullptr, "copy");
  while (sqlite3_backup_step(b, -1) == SQLITE_OK) {
  }
  sqlite3_backup_finish(b);
  sqlite3_close(dst);
  sqlite3_close(src);
}

// The rows a run wrote: by table, the rows added or changed (their values as the run left them) and
// the positions of the rows deleted, found by comparing the company with its copy from before.
struct WrittenTable {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<sqlite3_value*>> added, changed;
  std::vector<long long> deleted;
};

std::vector<WrittenTable> paycheckBenchWritten(const std::string& after, const std::string& before) {
  sqlite3* a = paycheckBenchRaw(after);
  sqlite3* b = paycheckBenchRaw(before);
  std::vector<std::string> tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(a, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' AND name NOT LIKE '\\_cvn%' ESCAPE '\\'",
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  std::vector<WrittenTable> out;
  for (const std::string& t : tables) {
    const std::string q = "\"" + t + "\"";
    std::map<long long, long long> was;
    if (sqlite3_prepare_v2(b, ("SELECT _pos, _ver FROM " + q).c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      continue;
    }
    while (sqlite3_step(st) == SQLITE_ROW) was[sqlite3_column_int64(st, 0)] = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    WrittenTable w{t, {}, {}, {}, {}};
    paycheckBenchCheck(sqlite3_prepare_v2(a, ("SELECT * FROM " + q).c_str(), -1, &st, nullptr) == SQLITE_OK, "rows read");
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) w.columns.emplace_back(sqlite3_column_name(st, c));
    int posCol = -1, verCol = -1;
    for (int c = 0; c < n; ++c) {
      if (w.columns[static_cast<std::size_t>(c)] == "_pos") posCol = c;
      if (w.columns[static_cast<std::size_t>(c)] == "_ver") verCol = c;
    }
    if (posCol < 0 || verCol < 0) {
      sqlite3_finalize(st);
      continue;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      const long long pos = sqlite3_column_int64(st, posCol), ver = sqlite3_column_int64(st, verCol);
      auto it = was.find(pos);
      const bool added = it == was.end();
      if (!added && it->second == ver) {
        was.erase(it);
        continue;
      }
      if (!added) was.erase(it);
      std::vector<sqlite3_value*> row;
      for (int c = 0; c < n; ++c) row.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
      (added ? w.added : w.changed).push_back(std::move(row));
    }
    sqlite3_finalize(st);
    for (const auto& [pos, ver] : was) w.deleted.push_back(pos);
    if (!w.added.empty() || !w.changed.empty() || !w.deleted.empty()) out.push_back(std::move(w));
  }
  sqlite3_close(a);
  sqlite3_close(b);
  return out;
}

// Writes the run's rows into the copy from before with raw SQLite: one transaction, a prepared
// insert, update and delete per table, every column bound. Answers the processor time in seconds.
// Kept a function of its own for a profiler (valgrind --toggle-collect).
[[gnu::noinline]] double paycheckBenchRawRows(const std::string& before, const std::vector<WrittenTable>& written, long long& rows) {
  sqlite3* db = paycheckBenchRaw(before);
  // the store's own settings, sized to the company as the table layer sizes them
  const std::string pragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; " + db::sqliteSizingPragmas(before);
  sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr);
  rows = 0;
  const double c0 = benchfig::cpuMs();
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (const WrittenTable& w : written) {
    const std::string q = "\"" + w.name + "\"";
    std::string cols, marks, sets;
    for (std::size_t c = 0; c < w.columns.size(); ++c) {
      cols += (c ? ", \"" : "\"") + w.columns[c] + "\"";
      marks += (c ? ", ?" : "?") + std::to_string(c + 1);
      if (w.columns[c] != "_pos") sets += (sets.empty() ? "\"" : ", \"") + w.columns[c] + "\" = ?" + std::to_string(c + 1);
    }
    std::size_t posCol = 0;
    while (w.columns[posCol] != "_pos") ++posCol;
    sqlite3_stmt* ins = nullptr;
    sqlite3_stmt* upd = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_prepare_v2(db, ("INSERT INTO " + q + " (" + cols + ") VALUES (" + marks + ")").c_str(), -1, &ins, nullptr);
    sqlite3_prepare_v2(db, ("UPDATE " + q + " SET " + sets + " WHERE _pos = ?" + std::to_string(posCol + 1)).c_str(), -1, &upd,
                       nullptr);
    sqlite3_prepare_v2(db, ("DELETE FROM " + q + " WHERE _pos = ?1").c_str(), -1, &del, nullptr);
    paycheckBenchCheck(ins && upd && del, "raw statements");
    for (auto [list, st] : {std::pair{&w.added, ins}, std::pair{&w.changed, upd}})
      for (const auto& row : *list) {
        for (std::size_t c = 0; c < row.size(); ++c) sqlite3_bind_value(st, static_cast<int>(c) + 1, row[c]);
        if (sqlite3_step(st) != SQLITE_DONE) paycheckBenchCheck(false, sqlite3_errmsg(db));
        sqlite3_reset(st);
        ++rows;
      }
    for (long long pos : w.deleted) {
      sqlite3_bind_int64(del, 1, pos);
      if (sqlite3_step(del) != SQLITE_DONE) paycheckBenchCheck(false, sqlite3_errmsg(db));
      sqlite3_reset(del);
      ++rows;
    }
    sqlite3_finalize(ins);
    sqlite3_finalize(upd);
    sqlite3_finalize(del);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  const double t = (benchfig::cpuMs() - c0) / 1000.0;
  sqlite3_close(db);
  return t;
}

// ---- painting and splitting alone ----

// The pages painted with Qt alone into one PDF, as the report painter draws them. Answers the
// processor time in seconds. Kept a function of its own for a profiler, as the split below.
[[gnu::noinline]] double paycheckBenchPaint(const std::vector<std::string>& pages, const std::string& pdf) {
  report::ensureGuiApplication();
  const double c0 = benchfig::cpuMs();
  {
    constexpr int kDpi = 1200;
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(kDpi);
    QPainter painter;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      report::Page page;
      std::string error;
      paycheckBenchCheck(report::readPageFile(pages[i], page, error), "page read");
      writer.setPageLayout(QPageLayout(QPageSize(QSizeF(page.width / 1000.0, page.height / 1000.0), QPageSize::Inch),
                                       QPageLayout::Portrait, QMarginsF()));
      if (i == 0) paycheckBenchCheck(painter.begin(&writer), "painter");
      else paycheckBenchCheck(writer.newPage(), "new page");
      report::paintPage(page, painter, kDpi);
    }
    painter.end();
  }
  return (benchfig::cpuMs() - c0) / 1000.0;
}

// The PDF cut into one file per page with qpdf. Answers the processor time in seconds.
[[gnu::noinline]] double paycheckBenchSplit(const std::string& pdf, const std::string& folder, int pages) {
  const double c0 = benchfig::cpuMs();
  int made = 0;
  report::PdfResult r = report::splitPdf(pdf, "", [&](int p) {
    made = p;
    return folder + "/check" + std::to_string(p) + ".pdf";
  });
  const double t = (benchfig::cpuMs() - c0) / 1000.0;
  paycheckBenchCheck(r && made == pages, "split");
  return t;
}

// ---- the run ----

struct RunFigures {
  double posting = 0, run = 0, rows = 0, paint = 0, split = 0;
  double peakMb = 0;   // the run's peak resident memory above what the process held before it
  double keptMb = 0;   // the process's own memory (not the store's mapped pages) it held after it
  double anonMb = 0;   // the highest of the process's own memory during the run above what it held before
  double mappedMb = 0; // the highest of its mapped files' resident pages (the store's among them), likewise
  long long rowsWritten = 0;
};

// A field of /proc/self/status in kB (-1 when missing); the peak (VmHWM) starts again at what the
// process holds now when "5" is written to clear_refs.
long paycheckBenchStatusKb(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, std::strlen(field)) == 0) kb = std::atol(line + std::strlen(field));
  std::fclose(f);
  return kb;
}
// The highest of the process's own resident memory and of its mapped files' resident pages, read
// every 20 ms from start() until stop(), in kB.
class PaycheckBenchSampler {
 public:
  void start() {
    anon_ = mapped_ = 0;
    running_ = true;
    thread_ = std::thread([this] {
      while (running_) {
        sample();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  void stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    sample();
  }
  long anonKb() const { return anon_; }
  long mappedKb() const { return mapped_; }

 private:
  void sample() {
    anon_ = std::max(anon_, paycheckBenchStatusKb("RssAnon:"));
    mapped_ = std::max(mapped_, paycheckBenchStatusKb("RssFile:") + paycheckBenchStatusKb("RssShmem:"));
  }
  std::atomic<bool> running_{false};
  std::thread thread_;
  long anon_ = 0, mapped_ = 0;
};

void paycheckBenchResetPeak() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// A fresh company of `employees` in a folder of its own, signed on, with its batch: answers its
// folder (the database is the current one).
std::string paycheckBenchOpenCompany(int employees, std::shared_ptr<db::Database>& db) {
  const std::string folder = paycheckBenchFolder("cvn-bench-paycheck");
  setenv("TMPDIR", folder.c_str(), 1);
  setenv("CVN_PRINT_SPOOL", (folder + "/spool").c_str(), 1);
  rt::makeFolder(folder + "/spool");
  db = db::Database::open(folder, data::companyDictionary());
  paycheckBenchCheck(db != nullptr, "company");
  db::Database::setCurrent(db);
  data::resetGlobals();
  USERID = "ABC";
  GNAME = "ABC";
  COMPANYID = "TEST";
  DATAPATH = folder;
  INIPATH = folder;
  CONTROLPATH = folder;
  APPDATAFOLDER = folder;
  paycheckBenchCompany(employees, rt::date(3, 13, 2026));
  return folder;
}

void paycheckBenchCloseCompany(std::shared_ptr<db::Database>& db) {
  for (const auto& t : data::tables())
    if (!t.alias && t.buffer().isOpen()) db::close(t.buffer());
  db::Database::setCurrent(nullptr);
  db.reset();
}

// The tagged batch posted through the posting control. Answers the processor time in seconds.
double paycheckBenchPost() {
  const double c0 = benchfig::cpuMs();
  TAGQUE.free();
  TAGQUE->TAGPTR = 1;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  paycheckBenchCheck(POSTTYPE == data::PostDone, "posting");
  return (benchfig::cpuMs() - c0) / 1000.0;
}

// The rows written since `before` was copied from the company in `folder`, written again with raw
// SQLite into that copy. Answers the processor time in seconds.
double paycheckBenchRawSince(const std::string& folder, const std::string& before, long long& rows) {
  const std::vector<WrittenTable> written = paycheckBenchWritten(folder + "/company.db", before);
  if (getenv("CVN_BENCH_TABLES"))
    for (const WrittenTable& w : written)
      std::fprintf(stderr, "%s +%zu ~%zu -%zu\n", w.name.c_str(), w.added.size(), w.changed.size(), w.deleted.size());
  const double t = paycheckBenchRawRows(before, written, rows);
  for (const WrittenTable& w : written)
    for (const auto* list : {&w.added, &w.changed})
      for (const auto& row : *list)
        for (sqlite3_value* v : row) sqlite3_value_free(v);
  return t;
}

// The posting alone beside the rows it wrote, written with raw SQLite into a copy of the company as
// it was before the posting.
struct PostingFigures {
  double posting = 0, raw = 0;
  long long rows = 0;
};

PostingFigures paycheckBenchPostingAlone(int employees) {
  std::shared_ptr<db::Database> db;
  const std::string folder = paycheckBenchOpenCompany(employees, db);
  const std::string before = folder + "/before.db";
  paycheckBenchCopy(folder + "/company.db", before);
  PostingFigures f;
  f.posting = paycheckBenchPost();
  paycheckBenchCloseCompany(db);
  if (const char* keep = getenv("CVN_BENCH_KEEP")) paycheckBenchCopy(folder + "/company.db", keep);
  f.raw = paycheckBenchRawSince(folder, before, f.rows);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return f;
}

RunFigures paycheckBenchRun(int employees, bool parts) {
  RunFigures f;
  std::shared_ptr<db::Database> db;
  const std::string folder = paycheckBenchOpenCompany(employees, db);

  f.posting = paycheckBenchPost();
  for (const auto& t : data::tables())
    if (!t.alias && t.buffer().isOpen()) db::close(t.buffer());
  // The store's pages the posting mapped go (the map is put back empty): the run's figures start from
  // the process without them, whatever the run maps or not.
  { const db::BoundedReads unmapped; }

  // The run writes its PDF through the report kit's writer; the pages it paints are kept aside
  // (linked, not copied) for the parts.
  const std::string kept = folder + "/pages", before = folder + "/before.db";
  rt::makeFolder(kept);
  if (parts) paycheckBenchCopy(folder + "/company.db", before);
  cvnpr::UseReportKit();
  const fw::ReportServices services = fw::reportServices();
  std::vector<std::string> pages;
  double keeping = 0;
  if (parts) {
    fw::ReportServices s = services;
    s.writePdf = [&](const report::Report& r, const std::vector<std::string>& files, const std::string& file, bool view) {
      const double k0 = benchfig::cpuMs();
      for (const std::string& p : files) {
        const std::string to = kept + "/" + std::to_string(pages.size() + 1) + ".pg";
        if (::link(p.c_str(), to.c_str()) == 0) pages.push_back(to);
      }
      keeping += benchfig::cpuMs() - k0;
      return services.writePdf(r, files, file, view);
    };
    fw::setReportServices(s);
  }
  ui::Script script;
  script.timeout(std::chrono::minutes(30));
  // The pages go to a PDF, so the run asks for no paper before or after.
  script.on("PaycheckOptions").press("&Print Checks");
  script.answer("Paycheck Printing", "&Yes");
  paycheckBenchResetPeak();
  const long held = paycheckBenchStatusKb("VmHWM:"), anonHeld = paycheckBenchStatusKb("RssAnon:");
  const long mappedHeld = paycheckBenchStatusKb("RssFile:") + paycheckBenchStatusKb("RssShmem:");
  PaycheckBenchSampler sampler;
  sampler.start();
  const double c0 = benchfig::cpuMs();
  script.run([] { cvnpr::PaycheckOptions(); });
  f.run = (benchfig::cpuMs() - c0 - keeping) / 1000.0;
  sampler.stop();
  f.anonMb = std::max(0L, sampler.anonKb() - anonHeld) / 1024.0;
  f.mappedMb = std::max(0L, sampler.mappedKb() - mappedHeld) / 1024.0;
  f.peakMb = std::max(0L, paycheckBenchStatusKb("VmHWM:") - held) / 1024.0;
  f.keptMb = (paycheckBenchStatusKb("RssAnon:") - anonHeld) / 1024.0;
  fw::setReportServices(services);
  if (!script.ok()) {
    std::fprintf(stderr, "bench_paycheck_run: %s\n", script.failure().c_str());
    std::exit(1);
  }
  paycheckBenchOpen({&PRTR.file()});
  long paid = 0;
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) paid += PRTR.Paid == 1;
  paycheckBenchCheck(paid == employees, "every check paid");
  paycheckBenchCloseCompany(db);

  if (parts) {
    paycheckBenchCheck(static_cast<int>(pages.size()) == employees, "the run's pages kept");
    f.rows = paycheckBenchRawSince(folder, before, f.rowsWritten);
    const std::string pdf = folder + "/parts.pdf";
    f.paint = paycheckBenchPaint(pages, pdf);
    rt::makeFolder(folder + "/split");
    f.split = paycheckBenchSplit(pdf, folder + "/split", employees);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return f;
}

// ---- a posting in several states ----

// The table of `state` named `name`; the benchmark stops when the company has none.
std::uint16_t statesBenchTable(const char* state, const char* name) {
  db::clear(PRTT.file());
  PRTT.StateID = state;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && PRTT.StateID.clip() == state)
      if (PRTT.TableName.clip() == name) return PRTT.TableID;
  paycheckBenchCheck(false, (std::string("table ") + state + " " + name).c_str());
  return 0;
}

// A company made as a new office makes one, in Kentucky, New York and New Jersey with their carried
// tables, programs and localities, its clerk, the employer's side of the plain posting's company (in
// Kentucky), and one batch with a week of each of `employees` Kentucky residents (each with his rows
// of the three states and of the localities): a line of 8 hours a day from Monday to Friday, three in
// New York and two in New Jersey with two localities each, his employment localised in one of the two
// (`twoStates`), else all in Kentucky with none. Made in `folder`, closed.
void statesBenchMake(const std::string& folder, int employees, bool twoStates, long end) {
  std::shared_ptr<db::Database> db = db::Database::open(folder, data::companyDictionary());
  paycheckBenchCheck(db != nullptr, "company");
  db::Database::setCurrent(db);
  cvnpr::NewCompanyInfo info;
  info.name = "Bench Builders";
  info.year = 2026;
  info.states = {{"KY", ""}, {"NY", ""}, {"NJ", ""}};
  info.locals = {{"KY", "LOUR"}, {"KY", "LEXFC"}, {"NY", "YKN"}};
  cvnpr::NewCompanyMade made;
  std::string error;
  if (!cvnpr::MakeNewCompany(info, folder, made, error)) {
    std::fprintf(stderr, "bench_paycheck_run: new company: %s\n", error.c_str());
    std::exit(1);
  }
  paycheckBenchOpen({&PRE.file(), &PRES.file(), &PREL.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTT.file(),
                     &PRS.file(), &USR.file(), &NET.file(), &PRSW.file(), &PRSL.file(), &PRD.file(), &PRF.file(),
                     &PRUT.file(), &PRUD.file()});
  // the company's own unemployment rate in each state, and the employer's side of the posting's
  // other companies in Kentucky
  for (const char* state : {"KY", "NY", "NJ"}) {
    PRS.StateID = state;
    paycheckBenchCheck(db::get(PRS.KEYSTATEID), "state");
    PRS.UnempEmployerRate = 2.7;
    paycheckBenchCheck(db::put(PRS.file()), "state");
  }
  paycheckBenchEmployer("KY");
  db::clear(USR.file());
  USR.UserID = "ABC";
  USR.EmployeeAccess = 1;
  USR.ShowPayAmounts = 1;
  USR.PostPayroll = 1;
  paycheckBenchCheck(db::add(USR.file()), "user");
  db::clear(NET.file());
  NET.UserID = "ABC";
  NET.CompanyID = "TEST";
  NET.ActiveCompany = "TEST";
  paycheckBenchCheck(db::add(NET.file()), "signed-on user");
  const std::uint16_t federal = statesBenchTable("US", "Single");
  const std::pair<const char*, std::uint16_t> states[] = {{"KY", statesBenchTable("KY", "Kentucky")},
                                                          {"NY", statesBenchTable("NY", "Single")},
                                                          {"NJ", statesBenchTable("NJ", "New Jersey")}};
  db::clear(PRB.file());
  PRB.BatchID = 1;
  paycheckBenchCheck(db::add(PRB.file()), "batch");
  db::beginTransaction({&PRE.file(), &PRES.file(), &PREL.file(), &PRTH.file(), &PRTD.file()}, 5);
  for (int e = 1; e <= employees; ++e) {
    const auto id = static_cast<std::uint16_t>(e);
    db::clear(PRE.file());
    PRE.EmployeeID = id;
    PRE.FirstName = "First" + std::to_string(e);
    PRE.LastName = "Last" + std::to_string(e);
    PRE.FullName = "First" + std::to_string(e) + " Last" + std::to_string(e);
    PRE.Status = 1;
    PRE.PayType = "Hourly";
    PRE.TaxTable = federal;
    PRE.FICA = 1;
    PRE.PayPeriods = 52;
    PRE.RegularRate = 20 + e % 10;
    PRE.State = "KY";
    PRE.TaxState = "KY";
    // where his employment is localised, whose insurance programs cover all his lines: in New York or
    // New Jersey by turns where he works there, else Kentucky
    PRE.UnempState = !twoStates ? "KY" : e % 2 ? "NY" : "NJ";
    PRE.WCompState = "KY";
    PRE.LBState = "KY";
    PRE.WComp = "5403";
    PRE.Liability = "L1";
    PRE.DefaultUnion = e % 2 ? 5 : 0;
    paycheckBenchCheck(db::add(PRE.file()), "employee");
    for (const auto& [state, table] : states) {
      db::clear(PRES.file());
      paycheckBenchCheck(db::primeAutoNumber(PRES.KEYRECORDID), "employee's state");
      PRES.EmployeeID = id;
      PRES.StateID = state;
      PRES.TaxTable = table;
      paycheckBenchCheck(db::add(PRES.file()), "employee's state");
    }
    for (const char* locality : {"LOUR", "LEXFC", "YKN"}) {
      db::clear(PREL.file());
      paycheckBenchCheck(db::primeAutoNumber(PREL.KEYRECORDID), "employee's locality");
      PREL.EmployeeID = id;
      PREL.LocalityID = locality;
      paycheckBenchCheck(db::add(PREL.file()), "employee's locality");
    }
    db::clear(PRTH.file());
    paycheckBenchCheck(db::primeAutoNumber(PRTH.KEYTIMESHEETID), "entry");
    PRTH.BatchID = "1";
    PRTH.EmployeeID = id;
    PRTH.EndDate = end;
    PRTH.Type = "T";
    paycheckBenchCheck(db::add(PRTH.file()), "entry");
    // Monday to Wednesday in New York, in Yonkers (its non-resident tax) and Louisville; Thursday and
    // Friday in New Jersey, in Lexington-Fayette and Louisville
    for (int day = 0; day < 5; ++day) {
      const bool newYork = day < 3;
      const char* state = newYork ? "NY" : "NJ";
      const char* first = newYork ? "YKN" : "LEXFC";
      const char* second = "LOUR";
      db::clear(PRTD.file());
      paycheckBenchCheck(db::primeAutoNumber(PRTD.KEYDETAILID), "line");
      PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
      PRTD.EmployeeID = id;
      PRTD.RecordType = 1;
      PRTD.Date = end - 4 + day;  // the week ends on a Friday
      PRTD.RegHours = rt::Decimal(8);
      PRTD.State = twoStates ? state : "KY";
      if (twoStates) {
        PRTD.Locality = first;
        PRTD.Locality2 = second;
      }
      paycheckBenchCheck(db::add(PRTD.file()), "line");
    }
  }
  db::commit();
  for (const auto& t : data::tables())
    if (!t.alias && t.buffer().isOpen()) db::close(t.buffer());
  db::Database::setCurrent(nullptr);
}

// The tagged batch of a copy of the company made in `made` posted in a folder of its own, beside
// another copy: the folder and the posting's processor time in seconds. A posting that fails says what
// it was told.
struct StatesPosted {
  std::string folder;
  double posting = 0;
};
StatesPosted statesBenchPost(const std::string& made) {
  const std::string folder = paycheckBenchFolder("cvn-bench-states");
  paycheckBenchCopy(made + "/company.db", folder + "/company.db");
  paycheckBenchCopy(made + "/company.db", folder + "/before.db");
  std::shared_ptr<db::Database> db = db::Database::open(folder, data::companyDictionary());
  paycheckBenchCheck(db != nullptr, "company copy");
  db::Database::setCurrent(db);
  data::resetGlobals();
  USERID = "ABC";
  GNAME = "ABC";
  COMPANYID = "TEST";
  DATAPATH = folder;
  INIPATH = folder;
  CONTROLPATH = folder;
  APPDATAFOLDER = folder;
  ui::Script script;
  double t = 0;
  script.run([&t] {
    const double c0 = benchfig::cpuMs();
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    t = (benchfig::cpuMs() - c0) / 1000.0;
  });
  if (POSTTYPE != data::PostDone) {
    for (const ui::MessageRequest& m : script.messages()) std::fprintf(stderr, "%s: %s\n", m.caption.c_str(), m.text.c_str());
    paycheckBenchCheck(false, ("posting in several states " + script.failure()).c_str());
  }
  paycheckBenchCloseCompany(db);
  return {folder, t};
}

// The rows the posting in `posted` wrote, written with raw SQLite into the copy beside it; the folder
// removed.
PostingFigures statesBenchRaw(const StatesPosted& posted) {
  PostingFigures f;
  f.posting = posted.posting;
  f.raw = paycheckBenchRawSince(posted.folder, posted.folder + "/before.db", f.rows);
  std::error_code ec;
  std::filesystem::remove_all(posted.folder, ec);
  return f;
}

// The posting in several states beside the same checks in one, `rounds` times, the two companies in
// turns first: answers the median of the rounds' ratios, and prints beside it the ratio of the rows
// the last round's postings wrote, written raw.
// `only` "one" or "two" posts only those companies (for a profiler), answering 0.
double statesBenchVsOne(int employees, int rounds, const std::string& only) {
  const long end = rt::date(3, 13, 2026);
  const std::string one = paycheckBenchFolder("cvn-bench-one-state"), two = paycheckBenchFolder("cvn-bench-two-states");
  if (only != "two") statesBenchMake(one, employees, false, end);
  if (only != "one") statesBenchMake(two, employees, true, end);
  std::vector<double> oneState, twoStates, ratio;
  StatesPosted postedOne, postedTwo;
  for (int i = 0; i < rounds; ++i) {
    // Each in turn first; the raw writes (whose reading of every row leaves the heap as no posting
    // does) only after the last round.
    for (const StatesPosted* p : {&postedOne, &postedTwo}) {
      std::error_code ec;
      if (!p->folder.empty()) std::filesystem::remove_all(p->folder, ec);
    }
    postedOne = postedTwo = StatesPosted{};
    for (const bool first : {i % 2 == 0, i % 2 != 0}) {
      if (first && only != "two") postedOne = statesBenchPost(one);
      if (!first && only != "one") postedTwo = statesBenchPost(two);
    }
    oneState.push_back(postedOne.posting);
    twoStates.push_back(postedTwo.posting);
    ratio.push_back(postedOne.posting > 0 ? postedTwo.posting / postedOne.posting : 0);
    std::fprintf(stderr, "posting %d: one state %.3f s, two states %.3f s, %.2f\n", employees, postedOne.posting,
                 postedTwo.posting, ratio.back());
  }
  const PostingFigures a = postedOne.folder.empty() ? PostingFigures{} : statesBenchRaw(postedOne);
  const PostingFigures b = postedTwo.folder.empty() ? PostingFigures{} : statesBenchRaw(postedTwo);
  std::fprintf(stderr, "raw: one state %lld rows %.3f s, two states %lld rows %.3f s\n", a.rows, a.raw, b.rows, b.raw);
  std::error_code ec;
  std::filesystem::remove_all(one, ec);
  std::filesystem::remove_all(two, ec);
  const std::string n = std::to_string(employees);
  benchfig::value("posting_one_state_s_" + n, benchfig::median(oneState));
  benchfig::value("posting_two_states_s_" + n, benchfig::median(twoStates));
  benchfig::value("posting_states_raw_vs_one", a.raw > 0 ? b.raw / a.raw : 0);
  return benchfig::median(ratio);
}

}  // namespace

// The posting alone at `employees`, `rounds` times: each round's figures, and the medians of its
// times and of their ratio (the ratio of each round, as the two sides of a round share the
// machine's load).
double paycheckBenchPostingVsRaw(int employees, int rounds) {
  std::vector<double> posting, raw, ratio;
  for (int i = 0; i < rounds; ++i) {
    const PostingFigures f = paycheckBenchPostingAlone(employees);
    posting.push_back(f.posting);
    raw.push_back(f.raw);
    ratio.push_back(f.raw > 0 ? f.posting / f.raw : -1);
    std::fprintf(stderr, "posting %d: %.3f s, its %lld rows raw %.3f s, %.2f\n", employees, f.posting, f.rows, f.raw,
                 ratio.back());
  }
  const std::string n = std::to_string(employees);
  benchfig::value("posting_alone_s_" + n, benchfig::median(posting));
  benchfig::value("posting_raw_s_" + n, benchfig::median(raw));
  return benchfig::median(ratio);
}

int run(int argc, char** argv) {
  report::ensureGuiApplication();
  // "posting N [rounds]": the posting alone beside its rows written raw, for a profiler.
  if (argc >= 3 && std::strcmp(argv[1], "posting") == 0) {
    const int employees = std::atoi(argv[2]);
    const int rounds = argc >= 4 ? std::atoi(argv[3]) : 1;
    benchfig::atMost("posting_vs_raw_" + std::to_string(employees), paycheckBenchPostingVsRaw(employees, rounds), 2);
    return benchfig::finish("bench_paycheck_run");
  }
  // "states N [rounds [one|two]]": the posting in several states beside the same checks in one.
  if (argc >= 3 && std::strcmp(argv[1], "states") == 0) {
    const int rounds = argc >= 4 ? std::atoi(argv[3]) : 1;
    const std::string only = argc >= 5 ? argv[4] : "";
    const double ratio = statesBenchVsOne(std::atoi(argv[2]), rounds, only);
    if (only.empty()) benchfig::atMost("posting_states_vs_one", ratio, 1.2);
    return benchfig::finish("bench_paycheck_run");
  }
  // "memory [N...]": the run's peak memory at each size (5,000 and 20,000 unless given), without its
  // parts; a run bounded by a page's work holds about the same at any size.
  if (argc >= 2 && std::strcmp(argv[1], "memory") == 0) {
    std::vector<int> sizes;
    for (int a = 2; a < argc; ++a) sizes.push_back(std::atoi(argv[a]));
    if (sizes.empty()) sizes = {5000, 20000};
    std::vector<double> peaks;
    for (int n : sizes) {
      const RunFigures f = paycheckBenchRun(n, false);
      benchfig::value("run_s_" + std::to_string(n), f.run);
      benchfig::value("run_peak_mb_" + std::to_string(n), f.peakMb);
      benchfig::value("run_kept_mb_" + std::to_string(n), f.keptMb);
      benchfig::value("run_anon_mb_" + std::to_string(n), f.anonMb);
      benchfig::value("run_mapped_mb_" + std::to_string(n), f.mappedMb);
      peaks.push_back(f.peakMb);
    }
    // a larger run that peaked lower than the first grew by nothing
    if (peaks.size() >= 2)
      benchfig::atMost("run_peak_growth_mb", std::max(0.0, peaks.back() - peaks.front()), 25);
    return benchfig::finish("bench_paycheck_run");
  }
  // "run N [rounds]": the paycheck run at N beside its parts alone, for a profiler; with rounds, each
  // on a company of its own, the medians of the rounds (a burst of another process falls on one
  // round's run or parts, not on the median).
  if (argc >= 3 && std::strcmp(argv[1], "run") == 0) {
    const int rounds = std::max(1, argc >= 4 ? std::atoi(argv[3]) : 1);
    std::vector<double> run, rows, paint, split, ratio, peak;
    for (int r = 0; r < rounds; ++r) {
      const RunFigures f = paycheckBenchRun(std::atoi(argv[2]), true);
      peak.push_back(f.peakMb);
      const double parts = f.rows + f.paint + f.split;
      run.push_back(f.run);
      rows.push_back(f.rows);
      paint.push_back(f.paint);
      split.push_back(f.split);
      ratio.push_back(parts > 0 ? f.run / parts : -1);
      if (rounds > 1) std::fprintf(stderr, "round %d: run %.2f s, parts %.2f s, %.2f\n", r + 1, f.run, parts, ratio.back());
    }
    benchfig::value("run_s", benchfig::median(run));
    benchfig::value("run_peak_mb", benchfig::median(peak));
    benchfig::value("parts_rows_s", benchfig::median(rows));
    benchfig::value("parts_paint_s", benchfig::median(paint));
    benchfig::value("parts_split_s", benchfig::median(split));
    benchfig::atMost("run_vs_parts", benchfig::median(ratio), 1.5);
    return benchfig::finish("bench_paycheck_run");
  }
  const RunFigures small = paycheckBenchRun(500, false);
  const RunFigures large = paycheckBenchRun(5000, true);
  const double parts = large.rows + large.paint + large.split;
  benchfig::value("posting_s_500", small.posting);
  benchfig::value("posting_s_5000", large.posting);
  benchfig::value("post_s_5000", large.posting);
  benchfig::atMost("post_growth", small.posting > 0 ? large.posting / small.posting : -1, 12);
  benchfig::value("run_s_500", small.run);
  benchfig::value("run_s_5000", large.run);
  benchfig::value("checks_per_s", 5000 / large.run, 0);
  benchfig::atMost("run_growth", large.run / small.run, 12);
  benchfig::value("parts_rows_written", static_cast<double>(large.rowsWritten), 0);
  benchfig::value("parts_rows_s", large.rows);
  benchfig::value("parts_paint_s", large.paint);
  benchfig::value("parts_split_s", large.split);
  benchfig::value("parts_s", parts);
  benchfig::atMost("run_vs_parts", parts > 0 ? large.run / parts : -1, 1.5);
  for (auto [employees, rounds] : {std::pair{5000, 5}, std::pair{20000, 3}})
    benchfig::atMost("posting_vs_raw_" + std::to_string(employees), paycheckBenchPostingVsRaw(employees, rounds), 2);
  benchfig::atMost("posting_states_vs_one", statesBenchVsOne(4200, 4, ""), 1.2);
  return benchfig::finish("bench_paycheck_run");
}

}  // namespace bench_paycheck_run
