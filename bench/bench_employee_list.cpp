// The employee list opened headless on companies of 500, 5,000 and 50,000 employees (time from the
// call to the first page shown, the window then closed at once), and a scroll through every row of the
// 5,000 page by page. Prints "name value" lines:
//   open_ms_500, open_ms_5000, open_ms_50000   median of several openings
//   open_growth                                open time at 50,000 over open time at 500 (target <= 2)
//   scroll_rows_per_s                          rows passed per second while paging through the 5,000
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"

namespace {

double ms(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct BenchCompany {
  std::string folder;
  std::shared_ptr<db::Database> db;
  long long rows = 0;
  explicit BenchCompany(int employees) {
    std::string pattern = rt::tempFolder() + "cvn-bench-emp-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return;
    folder = buf.data();
    db = db::Database::open(folder, data::dictionary());
    if (!db) return;
    db::Database::setCurrent(db);
    if (!db::open(PRE) || !db::open(USR)) {
      db.reset();
      return;
    }
    static const char* last[] = {"Smith", "Jones", "Brown", "Taylor", "Wilson", "Davies", "Evans", "Thomas",
                                 "Garcia", "Nguyen", "Miller", "Lopez"};
    db::beginTransaction({&PRE.file()}, 5);
    for (int i = 1; i <= employees; ++i) {
      db::clear(PRE);
      PRE.EmployeeID = static_cast<std::uint16_t>(i);
      PRE.LastName = std::string(last[i % 12]) + std::to_string(i * 7919 % employees);
      PRE.FirstName = "F" + std::to_string(i);
      PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      PRE.Status = static_cast<std::uint8_t>(i % 10 == 0 ? 0 : 1);
      if (i % 20 == 0) PRE.TerminationDate = 80000;
      PRE.Classification = i % 3 ? "Laborer" : "Operator";
      PRE.SSN = 100000000 + i;
      PRE.Phone = "555-" + std::to_string(1000 + i % 9000);
      PRE.DirectDeposit = static_cast<std::uint8_t>(i % 2);
      if (!db::add(PRE)) {
        std::fprintf(stderr, "add failed: %s\n", rt::error().c_str());
        db.reset();
        return;
      }
    }
    db::commit();
    rows = db::records(PRE);
    db::clear(USR);
    USR.UserID = "BEN";
    USR.EmployeeAccess = 1;
    db::add(USR);
    db::close(PRE);
    db::close(USR);
  }
  ~BenchCompany() {
    if (db) {
      db->disconnect();
      db::Database::setCurrent(nullptr);
    }
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
};

// Opens the list and closes it at once; the close is a fixed small cost at every size.
double openOnce() {
  ui::Script s;
  s.on("BrowsePREmp").press("Close");
  auto t0 = std::chrono::steady_clock::now();
  s.run(BrowsePREmp);
  double t = ms(t0);
  if (!s.ok()) std::fprintf(stderr, "open failed: %s\n", s.failure().c_str());
  return t;
}

double openMedian(int employees) {
  BenchCompany co(employees);
  if (!co.db) {
    std::fprintf(stderr, "company of %d could not be made\n", employees);
    return -1;
  }
  if (co.rows != employees) std::fprintf(stderr, "company of %d holds %lld employees\n", employees, co.rows);
  INIPATH = co.folder;
  USERID = "BEN";
  openOnce();   // warm the caches once
  std::vector<double> t;
  for (int i = 0; i < 7; ++i) t.push_back(openOnce());
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main() {
  const double t500 = openMedian(500);
  const double t5000 = openMedian(5000);
  const double t50000 = openMedian(50000);
  std::printf("open_ms_500 %.2f\n", t500);
  std::printf("open_ms_5000 %.2f\n", t5000);
  std::printf("open_ms_50000 %.2f\n", t50000);
  std::printf("open_growth %.2f\n", t500 > 0 ? t50000 / t500 : -1.0);

  // Paging through every row of the 5,000: the page holds 19 rows; enough PgDn to pass the end.
  BenchCompany co(5000);
  if (!co.db) return 1;
  INIPATH = co.folder;
  USERID = "BEN";
  const double open = openOnce();
  ui::Script s;
  auto on = s.on("BrowsePREmp");
  const int pages = 5000 / 19 + 2;
  for (int i = 0; i < pages; ++i) on.key(ui::Key::PgDn, "?List");
  on.press("Close");
  auto t0 = std::chrono::steady_clock::now();
  s.run(BrowsePREmp);
  double t = ms(t0) - open;
  if (!s.ok()) std::fprintf(stderr, "scroll failed: %s\n", s.failure().c_str());
  std::printf("scroll_rows_per_s %.0f\n", t > 0 ? 5000.0 / (t / 1000.0) : -1.0);
  std::printf("scroll_last_row %s\n", PRE.LastName.clip().c_str());
  return 0;
}
