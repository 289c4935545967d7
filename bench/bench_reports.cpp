// Report output speed: a long report of text and rules printed to page files, painted into one PDF,
// then cut into one PDF per page by the paycheck run's own split (SplitPaycheckPdf: a check per
// page, one in ten a direct-deposit voucher protected with its employee's password).
//
//   bench_reports [pages]      (default 1000)
//
// Prints "name value [target]" lines: pages_per_s_pagefiles, pages_per_s_pdf, splits_per_s (the
// split at 1,000 pages), splits_per_s_20000, split_rate_ratio (the rate at 20,000 pages over the rate
// at 1,000; a split whose cost per page grows with the document shows below 1; target: at least
// 0.8), the same ratio in processor time (split_cpu_rate_ratio: the split writes a file per page, so
// on a machine busy with other disk work the wall-clock ratio wanders), the memory each split added
// while it ran (split_rss_growth_mb_*), and peak_rss_mb. The peak memory is taken after each stage
// too (rss_after_*), so a stage that holds every page in memory shows up.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/report/pdfedit.h"
#include "platform/report/render.h"

namespace bench_reports {

CVN_REPORT_TEMPLATES(bench_listing, "bench", R"(
report LISTING paper(letter) at(500,1250,7500,8500) font("Arial Narrow",8) title("Earnings Detail")
  header at(500,500,7500,700)
    text "Earnings Detail Report" at(0,0,4000,250) font("Arial",12,bold)
    string use(COMPANY) at(0,250,4000,200)
    text "Page" at(6000,0,500,200)
    string pageno at(6500,0,500,200) right
    line at(0,650,7500,0) linewidth(20)
  footer at(500,10000,7500,300)
    string use(FOOTER) at(0,0,7500,167) center
  detail DETAIL at(,,7500,200)
    string use(ID) at(0,0,600,167) right
    string use(NAME) at(700,0,2500,167)
    string use(HOURS) at(3300,0,900,167) right
    string use(RATE) at(4300,0,900,167) right
    string use(GROSS) at(5300,0,1100,167) right
    line at(0,185,7500,0) linewidth(5)
end
)");

namespace {

double peakRssMb() {
  struct rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// The memory the process holds now (not its peak), in MB.
double rssNowMb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long size = 0, resident = 0;
  const int n = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  return n == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1048576.0) : 0;
}

// Processor time of the process so far (user and system), in seconds.
double cpuSeconds() {
  struct rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct SplitFigures {
  double rate = 0;          // pages per second
  double cpuRate = 0;       // pages per second of processor time (steadier on a busy machine)
  double rssGrowthMb = 0;   // the most the split added to the memory held before it
};

// The peak of the process's resident memory since the last reset, in MB.
double peakSinceResetMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
  std::fclose(f);
  return kb / 1024.0;
}
void resetPeakRss() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// A company whose check-print rows are `pages` checks, one employee each, every tenth a voucher of
// an employee with a voucher password: what a paycheck run leaves for its split.
void splitCompany(int pages) {
  db::empty(PRCP.file());
  db::empty(PRE.file());
  db::beginTransaction({&PRCP.file(), &PRE.file()}, 5);
  for (int i = 1; i <= pages; ++i) {
    const bool voucher = i % 10 == 0;
    if (voucher) {
      db::clear(PRE.file());
      PRE.EmployeeID = static_cast<std::uint16_t>(i);
      PRE.FirstName = "First" + std::to_string(i);
      PRE.LastName = "Last" + std::to_string(i);
      PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      PRE.Email = "e" + std::to_string(i) + "@example.com";
      PRE.VoucherPassword = "pw" + std::to_string(i);
      if (!db::add(PRE.file())) std::fprintf(stderr, "employee %d not added\n", i);
    }
    db::clear(PRCP.file());
    PRCP.RecordID = static_cast<std::uint32_t>(i);
    PRCP.EmployeeID = static_cast<std::uint16_t>(i);
    PRCP.Type = voucher ? "D" : "C";
    PRCP.CheckNumber = (voucher ? "DD" : "") + std::to_string(1000 + i);
    if (!db::add(PRCP.file())) std::fprintf(stderr, "check %d not added\n", i);
  }
  db::commit();
}

// Builds a document of `pages` pages from copies of the report's PDF, then splits it `repeats`
// times with the paycheck run's split (so a short split is timed over as much work as a long one,
// and passing disturbances weigh the same on both). The split's files are removed after each time.
bool splitBench(const std::string& reportPdf, int pages, int repeats, const std::filesystem::path& dir,
                SplitFigures& out) {
  namespace fs = std::filesystem;
  const std::string source = (dir / ("split" + std::to_string(pages) + ".pdf")).string();
  {
    report::PdfDocument doc;
    doc.create();
    std::vector<report::PdfDocument> parts;   // kept open until the write: pages are copied lazily
    for (int have = 0; have < pages;) {
      report::PdfDocument part;
      if (report::PdfResult r = part.open(reportPdf); !r) {
        std::fprintf(stderr, "%s\n", r.text.c_str());
        return false;
      }
      const int take = std::min(part.pageCount(), pages - have);
      if (report::PdfResult r = doc.insertPages(part, 1, take); !r) {
        std::fprintf(stderr, "%s\n", r.text.c_str());
        return false;
      }
      have += take;
      parts.push_back(std::move(part));
    }
    if (report::PdfResult r = doc.write(source); !r) {
      std::fprintf(stderr, "%s\n", r.text.c_str());
      return false;
    }
  }
  splitCompany(pages);
  const std::string folder = cvnpr::PaycheckPdfFolder();
  ::malloc_trim(0);   // what building the document freed goes back, so the split's own growth shows
  const double before = rssNowMb();
  double most = before, wall = 0, cpu = 0;
  int total = 0;
  for (int round = 0; round < repeats; ++round) {
    cvnpr::PaycheckRun().EmailQueue.clear();
    resetPeakRss();
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    cvnpr::SplitPaycheckPdf(source);
    wall += seconds(t0, std::chrono::steady_clock::now());
    cpu += cpuSeconds() - cpu0;
    most = std::max(most, peakSinceResetMb());
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
      ++n;
      fs::remove(e.path(), ec);
    }
    const std::size_t vouchers = cvnpr::PaycheckRun().EmailQueue.size();
    if (n != pages || vouchers != static_cast<std::size_t>(pages / 10)) {
      std::fprintf(stderr, "the split made %d files and queued %zu vouchers for %d pages\n", n, vouchers, pages);
      return false;
    }
    total += n;
  }
  fs::remove(source);
  out.rate = total / wall;
  out.cpuRate = total / cpu;
  out.rssGrowthMb = std::max(most, rssNowMb()) - before;
  return true;
}

}  // namespace

int run(int argc, char** argv) {
  int pages = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (pages < 1) pages = 1000;
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("bench-reports-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  report::ensureGuiApplication();

  std::string error;
  auto r = report::Report::open("bench", "LISTING", &error);
  if (!r) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  r->setPageNamer([&](int page) { return (dir / ("p" + std::to_string(page) + ".pg")).string(); });
  r->setValue("COMPANY", "Tessaly Construction Company");
  r->setValue("FOOTER", "Employees: All   Period: 01/01 to 12/31");
  const int rowsPerPage = 8500 / 200;

  auto t0 = std::chrono::steady_clock::now();
  const long long rows = static_cast<long long>(pages) * rowsPerPage;
  for (long long i = 0; i < rows; ++i) {
    r->setValue("ID", i + 1);
    r->setValue("NAME", "Employee number " + std::to_string(i + 1));
    r->setValue("HOURS", std::to_string(40 + i % 10) + ".00");
    r->setValue("RATE", std::to_string(20 + i % 7) + ".50");
    r->setValue("GROSS", std::to_string((40 + i % 10) * (20 + i % 7)) + ".75");
    if (!r->print("DETAIL")) {
      std::fprintf(stderr, "%s\n", r->lastError().c_str());
      return 1;
    }
  }
  if (!r->close()) {
    std::fprintf(stderr, "%s\n", r->lastError().c_str());
    return 1;
  }
  auto t1 = std::chrono::steady_clock::now();
  double rssPages = peakRssMb();
  report::PageList list = r->takePages();
  report::PageFileKeeper keeper;
  keeper.keep(list);

  std::string pdf = (dir / "report.pdf").string();
  if (!report::writePdf(list, pdf, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  auto t2 = std::chrono::steady_clock::now();
  double rssPdf = peakRssMb();

  // The split, as a paycheck run cuts its checks: at 1,000 and at 20,000 pages, both documents
  // made of copies of the report's pages, so only the length differs.
  auto company = db::Database::open(dir.string(), data::companyDictionary());
  if (!company) {
    std::fprintf(stderr, "no company for the split\n");
    return 1;
  }
  db::Database::setCurrent(company);
  data::resetGlobals();
  APPDATAFOLDER = dir.string();
  for (db::File* f : {&PRCP.file(), &PRE.file()})
    if (!db::open(*f)) {
      std::fprintf(stderr, "the split's tables do not open\n");
      return 1;
    }
  SplitFigures small, large;
  if (!splitBench(pdf, 1000, 10, dir, small) || !splitBench(pdf, 20000, 1, dir, large)) return 1;
  db::close(PRCP.file());
  db::close(PRE.file());
  db::Database::setCurrent(nullptr);
  company.reset();

  benchfig::value("pages", static_cast<double>(list.size()), 0);
  benchfig::value("pages_per_s_pagefiles", list.size() / seconds(t0, t1), 1);
  benchfig::value("pages_per_s_pdf", list.size() / seconds(t1, t2), 1);
  benchfig::value("splits_per_s", small.rate, 1);
  benchfig::value("splits_per_s_20000", large.rate, 1);
  benchfig::atLeast("split_rate_ratio", large.rate / small.rate, 0.8);
  benchfig::value("split_cpu_rate_ratio", large.cpuRate / small.cpuRate);
  benchfig::value("split_rss_growth_mb_1000", small.rssGrowthMb, 1);
  benchfig::value("split_rss_growth_mb_20000", large.rssGrowthMb, 1);
  benchfig::value("rss_after_pagefiles_mb", rssPages, 1);
  benchfig::value("rss_after_pdf_mb", rssPdf, 1);
  benchfig::value("peak_rss_mb", peakRssMb(), 1);
  keeper.discard();
  std::error_code ec;
  fs::remove_all(dir, ec);
  return benchfig::finish("bench_reports");
}

}  // namespace bench_reports
