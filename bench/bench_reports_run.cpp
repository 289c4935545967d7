// The proof listing of one batch of 5,000 timesheet lines (100 employees, 50 lines each) through the
// report run, headless. Prints "name value" lines (medians of several runs):
//   proof_ms                 the listing to page files (progress window, scan, pages, preview closed)
//   proof_rows_per_s         timesheet lines listed per second in that run
//   proof_pages              pages of the listing
//   proof_pdf_ms             the same run with the pages also written to a PDF
//   proof_pdf_pages_per_s    pages written to the PDF per second (the PDF step alone)
//   scan_ms                  the same lines (and their headers) read by one plain SQLite query
//   proof_vs_scan            proof_ms / scan_ms (target <= 3)
// The company and the temporary folder (page files) are in /dev/shm when the machine has it.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/batches/batches.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"

namespace {

constexpr int kEmployees = 100, kLinesPerEmployee = 50;

double benchMs(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double benchMedian(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t.empty() ? -1 : t[t.size() / 2];
}

void benchCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_reports_run: %s failed: %d %s\n", what, rt::errorCode(), rt::error().c_str());
    std::exit(1);
  }
}

void buildCompany() {
  for (db::File* f : {&PRE.file(), &USR.file(), &SYS.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRLIM.file(),
                      &JCH.file()})
    benchCheck(db::open(*f), "open");
  db::clear(USR.file());
  USR.UserID = "ABC";
  USR.ShowPayAmounts = 1;
  USR.ExecutivePayroll = 1;
  benchCheck(db::add(USR.file()), "user");
  db::clear(SYS.file());
  SYS.RegularHoursLimit = 40;
  benchCheck(db::add(SYS.file()), "company");
  db::clear(PRB.file());
  PRB.BatchID = 1;
  PRB.Description = "Week 12";
  benchCheck(db::add(PRB.file()), "batch");
  for (int j = 1; j <= 20; ++j) {
    db::clear(JCH.file());
    JCH.JobID = std::to_string(1000 + j);
    JCH.JobName = "Job " + std::to_string(j);
    benchCheck(db::add(JCH.file()), "job");
  }
  db::beginTransaction({&PRE.file(), &PRTH.file(), &PRTD.file()}, 5);
  unsigned long detail = 0;
  for (int e = 1; e <= kEmployees; ++e) {
    db::clear(PRE.file());
    PRE.EmployeeID = static_cast<std::uint16_t>(e);
    PRE.LastName = "Last" + std::to_string(e * 37 % kEmployees);
    PRE.FirstName = "First" + std::to_string(e);
    PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
    PRE.Status = 1;
    PRE.PayPeriods = 52;
    benchCheck(db::add(PRE.file()), "employee");
    db::clear(PRTH.file());
    PRTH.TimesheetID = static_cast<unsigned long>(e);
    PRTH.EmployeeID = static_cast<std::uint16_t>(e);
    PRTH.BatchID = "1";
    PRTH.Type = "T";
    benchCheck(db::add(PRTH.file()), "timesheet");
    for (int l = 1; l <= kLinesPerEmployee; ++l) {
      db::clear(PRTD.file());
      PRTD.DetailID = ++detail;
      PRTD.TimesheetID = e;
      PRTD.EmployeeID = static_cast<std::uint16_t>(e);
      PRTD.InputOrder = static_cast<std::uint16_t>(l);
      PRTD.RecordType = 1;
      PRTD.Date = rt::date(3, 1 + l % 14, 2026);
      PRTD.DetailType = "Job";
      PRTD.JobID = std::to_string(1001 + l % 20);
      PRTD.CostCode = std::to_string(100 + l);
      PRTD.RegHours = 8;
      PRTD.RegRate = 25;
      PRTD.RegEarnings = 200;
      benchCheck(db::add(PRTD.file()), "line");
    }
  }
  db::commit();
  db::clear(PRLIM.file());
  PRLIM.LimitID = 1;
  PRLIM.Report = cvnpr::kTimeProofReport;
  PRLIM.ReportTitle = "All";
  PRLIM.IncludeGL = PRLIM.IncludeJobs = PRLIM.IncludeEquipment = 1;
  PRLIM.PrintOrder = "I";
  benchCheck(db::add(PRLIM.file()), "setting");
}

// One run of the listing; pdf: also write the PDF. Answers the milliseconds.
double runListing(const std::string& folder, bool pdf, int& pages) {
  GLO.PRINTPREVIEW = 1;
  REPORTFILTER = "1";
  cvnpr::GeneratePdfFlag = 0;
  ui::Script s;
  s.on("PRINTPREVIEW").press(pdf ? "?Option2" : "?Close");
  if (pdf) {
    s.file(folder + "/proof.pdf");
    s.answer("View PDF?", "&No");
  }
  auto t0 = std::chrono::steady_clock::now();
  s.run(PrintTimeProof);
  double t = benchMs(t0);
  if (!s.failure().empty()) {
    std::fprintf(stderr, "bench_reports_run: %s\n", s.failure().c_str());
    std::exit(1);
  }
  pages = 0;
  return t;
}

// The same lines and their headers read by one query on a connection of its own.
double plainScan(const std::string& folder, long long& lines) {
  sqlite3* raw = nullptr;
  benchCheck(sqlite3_open_v2((folder + "/company.db").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                             nullptr) == SQLITE_OK,
             "raw open");
  auto cvn = [](void*, int an, const void* a, int bn, const void* b) {
    int n = an < bn ? an : bn;
    int c = std::memcmp(a, b, static_cast<std::size_t>(n));
    return c ? c : an - bn;
  };
  auto cvnnc = [](void*, int an, const void* a, int bn, const void* b) {
    const unsigned char* x = static_cast<const unsigned char*>(a);
    const unsigned char* y = static_cast<const unsigned char*>(b);
    int n = an < bn ? an : bn;
    for (int i = 0; i < n; ++i) {
      int p = x[i] >= 'a' && x[i] <= 'z' ? x[i] - 32 : x[i];
      int q = y[i] >= 'a' && y[i] <= 'z' ? y[i] - 32 : y[i];
      if (p != q) return p - q;
    }
    return an - bn;
  };
  sqlite3_create_collation(raw, "CVN", SQLITE_UTF8, nullptr, cvn);
  sqlite3_create_collation(raw, "CVNNC", SQLITE_UTF8, nullptr, cvnnc);
  auto t0 = std::chrono::steady_clock::now();
  sqlite3_stmt* st = nullptr;
  const char* sql =
      "SELECT h.\"EmployeeID\", h.\"Type\", d.\"Date\", d.\"RegHours\", d.\"OvtHours\", d.\"PremiumHours\", "
      "d.\"RegRate\", d.\"RegEarnings\", d.\"DetailType\", d.\"JobID\", d.\"CostCode\", d.\"InputOrder\" "
      "FROM \"PRTIMHD\" h JOIN \"PRTIMDET\" d ON d.\"TimesheetID\" = h.\"TimesheetID\" "
      "WHERE h.\"BatchID\" = '1' ORDER BY h.\"TimesheetID\", d.\"DetailID\"";
  if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
  benchCheck(st != nullptr, "prepare");
  lines = 0;
  double hours = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++lines;
    hours += sqlite3_column_double(st, 3);
    (void)sqlite3_column_text(st, 9);
  }
  sqlite3_finalize(st);
  double t = benchMs(t0);
  sqlite3_close(raw);
  if (hours <= 0) std::fprintf(stderr, "bench_reports_run: the scan read no hours\n");
  return t;
}

}  // namespace

int main() {
  report::ensureGuiApplication();
  std::error_code ec;
  const std::string where = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/" : rt::tempFolder();
  std::string pattern = where + "cvn-bench-proof-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  benchCheck(::mkdtemp(buf.data()) != nullptr, "temporary folder");
  const std::string folder = buf.data();
  // page files go to the temporary folder: the same memory-backed folder as the company
  setenv("TMPDIR", folder.c_str(), 1);
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "company");
  db::Database::setCurrent(db);
  data::resetGlobals();
  USERID = "ABC";
  DATAPATH = folder;
  INIPATH = folder;
  TAGQUE->TAGPTR = 1;
  TAGQUE.add();
  buildCompany();

  // count the pages once through the PDF writer hook
  cvnpr::UseReportKit();
  fw::ReportServices kept = fw::reportServices();
  int pageCount = 0;
  {
    fw::ReportServices s = kept;
    s.writePdf = [&pageCount](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
      pageCount = static_cast<int>(files.size());
      return true;
    };
    fw::setReportServices(s);
    int dummy = 0;
    runListing(folder, true, dummy);
    fw::setReportServices(kept);
  }

  std::vector<double> pagesT, pdfT, scanT;
  long long lines = 0;
  for (int i = 0; i < 5; ++i) {
    int p = 0;
    pagesT.push_back(runListing(folder, false, p));
    pdfT.push_back(runListing(folder, true, p));
    scanT.push_back(plainScan(folder, lines));
  }
  const double tPages = benchMedian(pagesT), tPdf = benchMedian(pdfT), tScan = benchMedian(scanT);
  const long long listed = static_cast<long long>(kEmployees) * kLinesPerEmployee;
  std::printf("proof_ms %.1f\n", tPages);
  std::printf("proof_rows_per_s %.0f\n", listed / (tPages / 1000.0));
  std::printf("proof_pages %d\n", pageCount);
  std::printf("proof_pdf_ms %.1f\n", tPdf);
  std::printf("proof_pdf_pages_per_s %.0f\n", tPdf > tPages ? pageCount / ((tPdf - tPages) / 1000.0) : 0.0);
  std::printf("scan_ms %.2f\n", tScan);
  std::printf("scan_rows %lld\n", lines);
  std::printf("proof_vs_scan %.2f\n", tPages / tScan);
  db::Database::setCurrent(nullptr);
  db.reset();
  std::filesystem::remove_all(folder, ec);
  return 0;
}
