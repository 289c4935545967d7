// The employee list and its actions run headless on companies of 500, 5,000 and 50,000 employees.
// Prints "name value [target]" lines (times are medians of several runs; *_growth is the time at 50,000 over
// the time at 500; *_ns_per_row is the time added per employee from 500 to 50,000, which a cost that
// grows with the table moves by microseconds while a flat one stays near 0):
//   open_ms_500, open_ms_5000, open_ms_50000, open_growth, open_ns_per_row
//       opening the list (every status shown) up to the first page, the window then closed at once
//   selective_open_ms_500 .. _50000, selective_growth, selective_ns_per_row
//       the same with 1 % of the employees active and only "Show Active Employees" ticked
//   selective_page_ms_50000   one page down in that list
//   empty_open_ms_50000       the list with no status ticked (nothing to show)
//   search_ms_500, search_ms_50000, search_growth (target at most 3)
//       opening the employee search up to its first page, then Cancel
//   insert_ms_500, insert_ms_50000, insert_growth (target at most 3)
//       Insert in the list up to the employee form's call (stray row 0, the duplicate list)
//   sendto_ms_500, sendto_ms_50000, sendto_peak_mb_50000 (target at most 50)
//       Send To to the clipboard: every row the list shows; peak memory above what the open list held
//   company_mb_50000          the size of the 50,000 employees' company file
// Every company's employees have every field filled as a company fills it (fillRealisticEmployee),
// so the rows weigh what a real company's do.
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

namespace {

double ms(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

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

// Every field of an employee filled as a company running its payroll fills it: names, addresses,
// phones and e-mail, codes, rates, the year's figures, the accrual settings, the user-defined
// fields, flags, dates; texts as long as a clerk types them (codes most of their width, names and
// places a word or two, descriptions a line). The fields the list's choices depend on (number,
// names, status, termination, classification, executive) are set by the caller.
void fillRealisticEmployee(PREMP_Record& rec, int i) {
  static const char* words[] = {"North", "Ridge", "Concrete", "Framing", "Valley", "Summit", "Crew", "Canyon",
                                "Steel", "Harbor", "Cedar", "Granite", "Union", "Field", "River", "Prairie"};
  static const char* states[] = {"UT", "ID", "NV", "AZ", "CO", "WY"};
  unsigned char* base = reinterpret_cast<unsigned char*>(&rec);
  const auto& fields = PREMP_desc().fields;
  for (std::size_t fi = 0; fi < fields.size(); ++fi) {
    const db::FieldDesc& f = fields[fi];
    const int elements = (f.dim1 ? f.dim1 : 1) * (f.dim2 ? f.dim2 : 1);
    for (int e = 0; e < elements; ++e) {
      unsigned char* p = base + f.offset + static_cast<std::size_t>(e) * f.size;
      const unsigned k = static_cast<unsigned>(i) * 31u + static_cast<unsigned>(fi) * 7u + static_cast<unsigned>(e);
      switch (f.type) {
        case db::FieldType::String:
        case db::FieldType::CString: {
          std::string t;
          const std::string& n = f.name;
          if (f.size <= 2) t = states[k % 6];
          else if (n.find("Email") != std::string::npos) t = "f" + std::to_string(i) + ".last" + std::to_string(k % 97) + "@tessalybuilders.com";
          else if (n.find("Phone") != std::string::npos || n.find("Mobile") != std::string::npos)
            t = "(801) 555-" + std::to_string(1000 + k % 9000);
          else if (n.find("Zip") != std::string::npos) t = std::to_string(84000 + k % 999) + "-" + std::to_string(1000 + k % 9000);
          else {
            // What a clerk types: short codes fill most of their width, names and places a word or
            // two, descriptions and notes a line.
            const std::size_t want = f.size <= 10 ? std::max<std::size_t>(1, f.size * 2 / 3)
                                     : f.size <= 20 ? 9 : f.size <= 60 ? 18 : 32;
            for (unsigned w = k; t.size() < want; w = w * 7 + 3) t += (t.empty() ? "" : " ") + std::string(words[w % 16]);
          }
          if (t.size() > f.size) t.resize(f.size);
          if (f.type == db::FieldType::String) {
            std::memset(p, ' ', f.size);
            std::memcpy(p, t.data(), t.size());
          } else {
            std::memset(p, 0, f.size);
            std::memcpy(p, t.data(), std::min<std::size_t>(t.size(), f.size - 1));
          }
          break;
        }
        case db::FieldType::Byte: *p = static_cast<unsigned char>(k % 2); break;
        case db::FieldType::Short:
        case db::FieldType::UShort: { const std::uint16_t v = static_cast<std::uint16_t>(1 + k % 200); std::memcpy(p, &v, 2); break; }
        case db::FieldType::Long:
        case db::FieldType::ULong: { const std::uint32_t v = 1 + k % 5000; std::memcpy(p, &v, 4); break; }
        case db::FieldType::Real: { const double v = 12.5 + (k % 60) * 0.25; std::memcpy(p, &v, 8); break; }
        case db::FieldType::Decimal: {
          long long whole = 1;
          for (int d = 0; d < std::min(f.digits - f.places, 5); ++d) whole *= 10;
          const long long cents = static_cast<long long>(k * 7919u) % (whole * 100);
          rt::Decimal::fromRaw(cents, 2).pack(p, f.digits, f.places);
          break;
        }
        case db::FieldType::Date: { const std::int32_t v = 75000 + static_cast<std::int32_t>(k % 9000); std::memcpy(p, &v, 4); break; }
        case db::FieldType::Time: { const std::int32_t v = 1 + static_cast<std::int32_t>(k % 8640000); std::memcpy(p, &v, 4); break; }
        case db::FieldType::Filler: break;
      }
    }
  }
}

struct BenchCompany {
  std::string folder;
  std::shared_ptr<db::Database> db;
  long long rows = 0;
  // selective: 1 employee in 100 active, the others inactive or terminated.
  BenchCompany(int employees, bool selective) {
    // In memory where the machine offers it: the list writes its INI file at every close, and the
    // file system's latency on a busy machine would drown the times measured here.
    std::error_code ec;
    const std::string where = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/" : rt::tempFolder();
    std::string pattern = where + "cvn-bench-emp-XXXXXX";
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
      fillRealisticEmployee(PRE.record(), i);
      PRE.Executive = 0;
      PRE.PayPeriods = 52;
      PRE.TerminationDate = 0;
      PRE.ReHireDate = 0;
      PRE.EmployeeID = static_cast<std::uint16_t>(i);
      PRE.LastName = std::string(last[i % 12]) + std::to_string(i * 7919 % employees);
      PRE.FirstName = "F" + std::to_string(i);
      PRE.FullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      if (selective) {
        PRE.Status = static_cast<std::uint8_t>(i % 100 == 0 ? 1 : 0);
        if (i % 2 == 0 && PRE.Status == 0) PRE.TerminationDate = 80000;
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

// One run of a script over a procedure, in milliseconds.
double runOnce(const std::function<void(ui::Script&)>& steps, void (*procedure)()) {
  ui::Script s;
  steps(s);
  auto t0 = std::chrono::steady_clock::now();
  s.run(procedure);
  double t = ms(t0);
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

struct SizeFigures {
  double open = -1, search = -1, insert = -1, sendTo = -1, keyAfter = -1, peakMb = -1, companyMb = -1;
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
  const long before = statusKb("VmRSS:");
  resetPeak();
  const double sendTo = runOnce([](ui::Script& s) { s.on("BrowsePREmp").press("?SendTo").popup(1).press("Close"); }, BrowsePREmp);
  f.peakMb = (statusKb("VmHWM:") - before) / 1024.0;
  std::error_code ec;
  f.companyMb = static_cast<double>(std::filesystem::file_size(co.folder + "/company.db", ec)) / 1048576.0;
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

double emptyOpen(int employees) {
  BenchCompany co(employees, false);
  if (!co.db) return -1;
  co.show("000");
  return openMedian();
}

double nsPerRow(double small, double large) { return (large - small) * 1e6 / (50000 - 500); }

}  // namespace

int main() {
  const SizeFigures s500 = measureSize(500);
  double open5000;
  {
    BenchCompany co(5000, false);
    co.show("111");
    open5000 = openMedian();
  }
  const SizeFigures s50000 = measureSize(50000);
  benchfig::value("open_ms_500", s500.open, 2);
  benchfig::value("open_ms_5000", open5000, 2);
  benchfig::value("open_ms_50000", s50000.open, 2);
  benchfig::value("open_growth", s500.open > 0 ? s50000.open / s500.open : -1.0, 2);
  benchfig::value("open_ns_per_row", nsPerRow(s500.open, s50000.open), 1);

  const SelectiveFigures q500 = measureSelective(500), q5000 = measureSelective(5000), q50000 = measureSelective(50000);
  benchfig::value("selective_open_ms_500", q500.open, 2);
  benchfig::value("selective_open_ms_5000", q5000.open, 2);
  benchfig::value("selective_open_ms_50000", q50000.open, 2);
  benchfig::value("selective_growth", q500.open > 0 ? q50000.open / q500.open : -1.0, 2);
  benchfig::value("selective_ns_per_row", nsPerRow(q500.open, q50000.open), 1);
  benchfig::value("selective_page_ms_500", q500.page, 2);
  benchfig::value("selective_page_ms_50000", q50000.page, 2);
  benchfig::value("empty_open_ms_50000", emptyOpen(50000), 2);

  benchfig::value("search_ms_500", s500.search, 2);
  benchfig::value("search_ms_50000", s50000.search, 2);
  benchfig::atMost("search_growth", s500.search > 0 ? s50000.search / s500.search : -1.0, 3);
  benchfig::value("insert_ms_500", s500.insert, 2);
  benchfig::value("insert_ms_50000", s50000.insert, 2);
  benchfig::atMost("insert_growth", s500.insert > 0 ? s50000.insert / s500.insert : -1.0, 3);
  benchfig::value("sendto_ms_500", s500.sendTo, 1);
  benchfig::value("sendto_ms_50000", s50000.sendTo, 1);
  benchfig::atMost("sendto_peak_mb_50000", s50000.peakMb, 50, 1);
  benchfig::value("company_mb_50000", s50000.companyMb, 1);
  benchfig::value("key_after_sendto_ms_500", s500.keyAfter, 3);
  benchfig::value("key_after_sendto_ms_50000", s50000.keyAfter, 3);

  // Paging through every row of the 5,000: the page holds 19 rows; enough PgDn to pass the end.
  BenchCompany co(5000, false);
  if (!co.db) return 1;
  co.show("111");
  const double open = openMedian();
  const int pages = 5000 / 19 + 2;
  const double t = runOnce(
                       [pages](ui::Script& s) {
                         auto on = s.on("BrowsePREmp");
                         for (int i = 0; i < pages; ++i) on.key(ui::Key::PgDn, "?List");
                         on.press("Close");
                       },
                       BrowsePREmp) -
                   open;
  benchfig::value("scroll_rows_per_s", t > 0 ? 5000.0 / (t / 1000.0) : -1.0, 0);
  benchfig::text("scroll_last_row", PRE.LastName.clip());
  return benchfig::finish("bench_employee_list");
}
