// The employee list and its actions run headless on companies of 500, 5,000 and 50,000 employees.
// Prints "name value" lines (times are medians of several runs in processor time, every thread of
// the process, 21 rounds for the figures held to a growth target; *_growth is the time at 50,000 over
// the time at 500; *_ns_per_row is the time added per employee from 500 to 50,000, which a cost that
// grows with the table moves by microseconds while a flat one stays near 0):
//   open_ms_500, open_ms_5000, open_ms_50000, open_growth, open_ns_per_row
//       opening the list (every status shown) up to the first page, the window then closed at once
//   selective_open_ms_500 .. _50000, selective_growth, selective_ns_per_row
//       the same with 1 % of the employees active and only "Show Active Employees" ticked
//   selective_page_ms_50000   one page down in that list
//   empty_open_ms_50000       the list with no status ticked (nothing to show)
//   search_ms_500, search_ms_50000, search_growth (target <= 3)
//       opening the employee search up to its first page, then Cancel
//   insert_ms_500, insert_ms_50000, insert_growth (target <= 3)
//       Insert in the list up to the employee form's call (stray row 0, the duplicate list)
//   sendto_ms_500, sendto_ms_50000, sendto_peak_mb_500, sendto_peak_mb_50000 (target <= 50)
//       Send To to the clipboard: every row the list shows; peak memory above what the open list held
//       (the stream reads with bounded memory: no memory map, a small page cache)
//   sendto_mapped_mb_50000, sendto_anon_mb_50000: of that peak, the database's pages mapped into the
//       process while every row is read, and the process's own memory grown after Send To
//   inactive_filter_ms_500 .. _50000, inactive_filter_growth (5,000 over 500, target <= 2)
//       the list with "Show Terminated Employees" unticked in a long-lived company: 1 % active,
//       1 % inactive, the rest terminated
//   text_search_ms_500, text_search_ms_5000, text_search_growth (5,000 over 500, target <= 2)
//       the employee search: a surname typed and Go, up to its first page of results, then Cancel
//   rare_search_ms_500, rare_search_ms_5000 (no target): Go for a text one employee holds; the name
//       key's text index finds its rows without passing the others
// Every employee row has every field filled as a company fills it (texts of their usual length,
// amounts, dates, rates), so the rows weigh what real ones do.
//   key_after_sendto_ms_500, key_after_sendto_ms_50000
//       a key press in the list (Down, Up) once Send To has made it hold every row
//   scroll_rows_per_s             rows passed per second while paging through the 5,000
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/sendto.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"

namespace bench_employee_list {

namespace {

double median(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t.empty() ? -1 : t[t.size() / 2];
}

// The process's resident memory now and at its peak since the last reset, in kB.
long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return -1;
}
void resetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
}

// A record with every field of the employee table filled: texts to two thirds of their length,
// numbers, amounts and rates, dates and times; the rows are copies with their own names and numbers.
std::vector<unsigned char> filledEmployee() {
  db::File& f = PRE.file();
  db::clear(PRE);
  const auto& fields = f.desc().fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const db::FieldDesc& fd = fields[i];
    const int n = fd.isArray() ? fd.dim1 * (fd.dim2 ? fd.dim2 : 1) : 1;
    for (int e = 0; e < n; ++e) {
      rt::Ref r = f.fieldRef(static_cast<int>(i), e);
      switch (fd.type) {
        case db::FieldType::Filler: break;
        case db::FieldType::String:
        case db::FieldType::CString: {
          std::string text = fd.name + " text of a company";
          while (text.size() < fd.size) text += " " + fd.name;
          r.set(rt::Value(text.substr(0, std::max<std::size_t>(1, fd.size * 2 / 3))));
          break;
        }
        case db::FieldType::Date: r.set(rt::Value(80000 + static_cast<long>(i))); break;
        case db::FieldType::Time: r.set(rt::Value(3600000 + static_cast<long>(i))); break;
        case db::FieldType::Byte: r.set(rt::Value(1)); break;
        case db::FieldType::Decimal: r.set(rt::Value(fd.digits - fd.places > 2 ? 12.5 : 1)); break;
        default: r.set(rt::Value(static_cast<long>(10 + i % 50))); break;
      }
    }
  }
  return std::vector<unsigned char>(f.record(), f.record() + f.recordSize());
}

enum class Mix { Working, Selective, LongLived };

struct BenchCompany {
  std::string folder;
  std::shared_ptr<db::Database> db;
  long long rows = 0;
  // Working: 9 in 10 active. Selective: 1 employee in 100 active, the others inactive or terminated.
  // LongLived: 1 in 100 active, 1 in 100 inactive, the others terminated.
  BenchCompany(int employees, bool selective) : BenchCompany(employees, selective ? Mix::Selective : Mix::Working) {}
  BenchCompany(int employees, Mix mix) {
    // In memory where the machine offers it: the list writes its INI file at every close, and the
    // file system's latency on a busy machine would drown the times measured here.
    std::error_code ec;
    const std::string where = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/" : rt::tempFolder();
    std::string pattern = where + "cvn-bench-emp-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return;
    folder = buf.data();
    db = db::Database::open(folder, data::companyDictionary());
    if (!db) return;
    db::Database::setCurrent(db);
    if (!db::open(PRE) || !db::open(USR)) {
      db.reset();
      return;
    }
    static const char* last[] = {"Smith", "Jones", "Brown", "Taylor", "Wilson", "Davies", "Evans", "Thomas",
                                 "Garcia", "Nguyen", "Miller", "Lopez"};
    const std::vector<unsigned char> filled = filledEmployee();
    db::beginTransaction({&PRE.file()}, 5);
    for (int i = 1; i <= employees; ++i) {
      std::memcpy(PRE.file().record(), filled.data(), filled.size());
      PRE.TerminationDate = 0;
      PRE.Executive = 0;
      PRE.EmployeeID = static_cast<std::uint16_t>(i);
      PRE.LastName = std::string(last[i % 12]) + std::to_string(i * 7919 % employees);
      PRE.FirstName = "F" + std::to_string(i);
      PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      PRE.PreferredName = "";
      PRE.Middle = "Q";
      PRE.Suffix = "";
      PRE.Email = "f" + std::to_string(i) + "@example.com";
      if (mix == Mix::Selective) {
        PRE.Status = static_cast<std::uint8_t>(i % 100 == 0 ? 1 : 0);
        if (i % 2 == 0 && PRE.Status == 0) PRE.TerminationDate = 80000;
      } else if (mix == Mix::LongLived) {
        PRE.Status = static_cast<std::uint8_t>(i % 100 == 0 ? 1 : 0);
        if (i % 100 != 0 && i % 100 != 50) PRE.TerminationDate = 80000;
      } else {
        PRE.Status = static_cast<std::uint8_t>(i % 10 == 0 ? 0 : 1);
        if (i % 20 == 0) PRE.TerminationDate = 80000;
      }
      PRE.Classification = i % 3 ? "Laborer" : "Operator";
      PRE.SSN = 100000000 + i;
      PRE.DriverLicense = "DL" + std::to_string(i);
      PRE.Address1 = std::to_string(i) + " Main St.";
      PRE.City = "Provo";
      PRE.State = "UT";
      PRE.Zip = "84601";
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
    INIPATH = folder;
    USERID = "BEN";
    if (rows != employees) std::fprintf(stderr, "company of %d holds %lld employees\n", employees, rows);
  }
  ~BenchCompany() {
    if (db) {
      db->disconnect();
      db::Database::setCurrent(nullptr);
    }
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  void show(const char* digits) { rt::putIni("Tessaly Corvane", "PREmployees", digits, cvnpr::EmployeeListIniFile()); }
};

// One run of a script over a procedure, in milliseconds of processor time (every thread of the
// process: the script's and the procedure's), which other work on a shared machine disturbs far
// less than the clock.
double runOnce(const std::function<void(ui::Script&)>& steps, void (*procedure)()) {
  ui::Script s;
  steps(s);
  const double t0 = benchfig::cpuMs();
  s.run(procedure);
  double t = benchfig::cpuMs() - t0;
  if (!s.ok()) std::fprintf(stderr, "run failed: %s\n", s.failure().c_str());
  return t;
}

double medianOf(int runs, const std::function<void(ui::Script&)>& steps, void (*procedure)()) {
  runOnce(steps, procedure);   // warm the caches once
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) t.push_back(runOnce(steps, procedure));
  return median(t);
}

void openClose(ui::Script& s) { s.on("BrowsePREmp").press("Close"); }

double openMedian() { return medianOf(7, openClose, BrowsePREmp); }

// Rounds of the figures held to a growth target: enough that one disturbed round never decides it.
constexpr int kGrowthRounds = 21;

struct SizeFigures {
  double open = -1, search = -1, insert = -1, sendTo = -1, keyAfter = -1, peakMb = -1, mappedMb = -1, anonMb = -1;
};

SizeFigures measureSize(int employees) {
  SizeFigures f;
  BenchCompany co(employees, false);
  if (!co.db) return f;
  co.show("111");
  f.open = openMedian();
  f.search = medianOf(7, [](ui::Script& s) { s.on("SearchPREmp").press("Cancel"); }, [] {
    cvnpr::SearchRequest = {0, 1, 1};
    SearchPREmp();
  });
  // Insert: the form stands in as a procedure that notes the time, empties the duplicate list (so
  // that every Insert fills it again) and cancels; the time from one call of the form to the next is
  // one Insert: the list refreshed after the form, the stray row 0, the duplicate list, the new row.
  constexpr int kInserts = 12;
  std::vector<double> inserts;
  for (int run = 0; run < 5; ++run) {
    static std::vector<std::chrono::steady_clock::time_point> calls;
    calls.clear();
    cvnpr::RegisterExport("UpdatePREmp", "", [] {
      calls.push_back(std::chrono::steady_clock::now());
      cvnpr::DuplicateCheckQueue.free();
      GLOBALRESPONSE = 2;
    });
    runOnce([](ui::Script& s) {
      auto on = s.on("BrowsePREmp");
      for (int i = 0; i < kInserts; ++i) on.press("&Insert");
      on.press("Close");
    }, BrowsePREmp);
    if (calls.size() == kInserts)
      inserts.push_back(std::chrono::duration<double, std::milli>(calls.back() - calls.front()).count() / (kInserts - 1));
  }
  cvnpr::RegisterExport("UpdatePREmp", "", {});
  f.insert = median(inserts);
  // Send To to the clipboard, then key presses in the list that now holds every row: the clipboard
  // notes when Send To is done.
  constexpr int kKeys = 200;
  static std::chrono::steady_clock::time_point sent;
  auto previous = data::setSendToClipboard([](std::string_view) { sent = std::chrono::steady_clock::now(); });
  const double open = openMedian();
  data::clearSendToCalls();
  resetPeak();
  const long before = statusKb("VmHWM:");   // the peak starts again at what the process holds now
  const long mappedBefore = statusKb("RssFile:") + statusKb("RssShmem:"), anonBefore = statusKb("RssAnon:");
  const double sendTo = runOnce([](ui::Script& s) { s.on("BrowsePREmp").press("?SendTo").popup(1).press("Close"); }, BrowsePREmp);
  // The kernel's counters run a few pages behind each thread: a peak within them of the start reads
  // as a little below it, which is none.
  f.peakMb = std::max(0.0, (statusKb("VmHWM:") - before) / 1024.0);
  f.mappedMb = (statusKb("RssFile:") + statusKb("RssShmem:") - mappedBefore) / 1024.0;
  f.anonMb = (statusKb("RssAnon:") - anonBefore) / 1024.0;
  f.sendTo = sendTo - open;
  data::clearSendToCalls();
  ui::Script keys;
  auto on = keys.on("BrowsePREmp").press("?SendTo").popup(1);
  for (int i = 0; i < kKeys; ++i) on.key(i % 2 ? ui::Key::Up : ui::Key::Down, "?List");
  on.press("Close");
  keys.run(BrowsePREmp);
  if (!keys.ok()) std::fprintf(stderr, "keys failed: %s\n", keys.failure().c_str());
  f.keyAfter = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count() / kKeys;
  data::setSendToClipboard(previous);
  data::clearSendToCalls();
  return f;
}

struct SelectiveFigures {
  double open = -1, page = -1;
};

SelectiveFigures measureSelective(int employees) {
  SelectiveFigures f;
  BenchCompany co(employees, true);
  if (!co.db) return f;
  co.show("100");
  f.open = openMedian();
  constexpr int kPages = 3;
  const double paged = medianOf(5, [](ui::Script& s) {
    auto on = s.on("BrowsePREmp");
    for (int i = 0; i < kPages; ++i) on.key(ui::Key::PgDn, "?List");
    on.press("Close");
  }, BrowsePREmp);
  f.page = std::max(0.0, paged - f.open) / kPages;
  return f;
}

double inactiveFilterOpen(int employees) {
  BenchCompany co(employees, Mix::LongLived);
  if (!co.db) return -1;
  co.show("110");
  return medianOf(kGrowthRounds, openClose, BrowsePREmp);
}

struct SearchFigures {
  double common = -1, rare = -1;
};

SearchFigures searchTimes(int employees) {
  SearchFigures f;
  BenchCompany co(employees, false);
  if (!co.db) return f;
  auto search = [] {
    cvnpr::SearchRequest = {0, 1, 1};
    SearchPREmp();
  };
  f.common = medianOf(kGrowthRounds, [](ui::Script& s) { s.on("SearchPREmp").type("?SearchText", "jones").press("?Go").press("Cancel"); }, search);
  f.rare = medianOf(kGrowthRounds, [employees](ui::Script& s) {
    s.on("SearchPREmp").type("?SearchText", std::to_string(employees / 2) + " main").press("?Go").press("Cancel");
  }, search);
  return f;
}

double emptyOpen(int employees) {
  BenchCompany co(employees, false);
  if (!co.db) return -1;
  co.show("000");
  return openMedian();
}

double nsPerRow(double small, double large) { return (large - small) * 1e6 / (50000 - 500); }

}  // namespace

int run(int, char**) {
  const SizeFigures s500 = measureSize(500);
  double open5000;
  {
    BenchCompany co(5000, false);
    co.show("111");
    open5000 = openMedian();
  }
  const SizeFigures s50000 = measureSize(50000);
  std::printf("open_ms_500 %.2f\n", s500.open);
  std::printf("open_ms_5000 %.2f\n", open5000);
  std::printf("open_ms_50000 %.2f\n", s50000.open);
  std::printf("open_growth %.2f\n", s500.open > 0 ? s50000.open / s500.open : -1.0);
  std::printf("open_ns_per_row %.1f\n", nsPerRow(s500.open, s50000.open));

  const SelectiveFigures q500 = measureSelective(500), q5000 = measureSelective(5000), q50000 = measureSelective(50000);
  std::printf("selective_open_ms_500 %.2f\n", q500.open);
  std::printf("selective_open_ms_5000 %.2f\n", q5000.open);
  std::printf("selective_open_ms_50000 %.2f\n", q50000.open);
  std::printf("selective_growth %.2f\n", q500.open > 0 ? q50000.open / q500.open : -1.0);
  std::printf("selective_ns_per_row %.1f\n", nsPerRow(q500.open, q50000.open));
  std::printf("selective_page_ms_500 %.2f\n", q500.page);
  std::printf("selective_page_ms_50000 %.2f\n", q50000.page);
  std::printf("empty_open_ms_50000 %.2f\n", emptyOpen(50000));

  int missed = 0;
  auto figure = [&missed](const char* name, double value, double target) {
    const bool ok = value >= 0 && value <= target;
    if (!ok) ++missed;
    std::printf("%s %.2f target <= %.2f%s\n", name, value, target, ok ? "" : " MISSED");
  };
  const double if500 = inactiveFilterOpen(500), if5000 = inactiveFilterOpen(5000), if50000 = inactiveFilterOpen(50000);
  std::printf("inactive_filter_ms_500 %.2f\n", if500);
  std::printf("inactive_filter_ms_5000 %.2f\n", if5000);
  std::printf("inactive_filter_ms_50000 %.2f\n", if50000);
  figure("inactive_filter_growth", if500 > 0 ? if5000 / if500 : -1.0, 2);
  const SearchFigures ts500 = searchTimes(500), ts5000 = searchTimes(5000);
  std::printf("text_search_ms_500 %.2f\n", ts500.common);
  std::printf("text_search_ms_5000 %.2f\n", ts5000.common);
  figure("text_search_growth", ts500.common > 0 ? ts5000.common / ts500.common : -1.0, 2);
  std::printf("rare_search_ms_500 %.2f\n", ts500.rare);
  std::printf("rare_search_ms_5000 %.2f\n", ts5000.rare);

  std::printf("search_ms_500 %.2f\n", s500.search);
  std::printf("search_ms_50000 %.2f\n", s50000.search);
  figure("search_growth", s500.search > 0 ? s50000.search / s500.search : -1.0, 3);
  std::printf("insert_ms_500 %.2f\n", s500.insert);
  std::printf("insert_ms_50000 %.2f\n", s50000.insert);
  figure("insert_growth", s500.insert > 0 ? s50000.insert / s500.insert : -1.0, 3);
  std::printf("sendto_ms_500 %.1f\n", s500.sendTo);
  std::printf("sendto_ms_50000 %.1f\n", s50000.sendTo);
  std::printf("sendto_peak_mb_500 %.2f\n", s500.peakMb);
  figure("sendto_peak_mb_50000", s50000.peakMb, 50);
  // Of the peak: the store's pages mapped into the process (the database file read through), and the
  // process's own memory left grown after Send To.
  std::printf("sendto_mapped_mb_50000 %.1f\n", s50000.mappedMb);
  std::printf("sendto_anon_mb_50000 %.1f\n", s50000.anonMb);
  std::printf("key_after_sendto_ms_500 %.3f\n", s500.keyAfter);
  std::printf("key_after_sendto_ms_50000 %.3f\n", s50000.keyAfter);

  // Paging through every row of the 5,000: the page holds 19 rows; enough PgDn to pass the end.
  BenchCompany co(5000, false);
  if (!co.db) return 1;
  co.show("111");
  const double open = openMedian();
  constexpr int pages = 5000 / 19 + 2;
  const double t = runOnce(
                       [](ui::Script& s) {
                         auto on = s.on("BrowsePREmp");
                         for (int i = 0; i < pages; ++i) on.key(ui::Key::PgDn, "?List");
                         on.press("Close");
                       },
                       BrowsePREmp) -
                   open;
  std::printf("scroll_rows_per_s %.0f\n", t > 0 ? 5000.0 / (t / 1000.0) : -1.0);
  std::printf("scroll_last_row %s\n", PRE.LastName.clip().c_str());
  return missed ? 1 : 0;
}

}  // namespace bench_employee_list
