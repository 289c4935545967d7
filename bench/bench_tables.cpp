// The table layer against raw SQLite on the same data in the same run. Prints "name value [target]"
// lines; the *_vs_sqlite figures are our time divided by the raw time. Both sides open their
// connection in the same threading mode (no mutex: one connection per thread) with the same journal,
// page cache and memory-map settings. Every phase is measured five times (three on the server), the
// two sides taking turns, the tables emptied before each round's adds; the times are medians.
// First a small table of 7 columns, then the real employee table (emp_* figures, every column read
// and written by both sides, each side keeping a "contains" index of the searched fields: the layer
// its text table, the raw side the store's trigram full-text index), then the server store (pg_*
// figures, below; pg_emp_* the employee table there). The ratios with a target are printed beside
// it: employee adds at most 3 times the raw side, a scan writing each employee back at most 2 times,
// on both stores, and a scan on the server at most 1.5 times the best plain libpq read.
// `bench_tables small emp pg pgemp pgscan` runs only the parts named (pgscan: the server's adds in a
// transaction and its scans and gets, without the writers).
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <fstream>
#include <vector>

#include "bench/bench_figures.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/rt/errors.h"
#include "tests/pgserver/pg_server.h"

namespace bench_tables {

#define BENCHROW_TABLE(FIELD, KEY)            \
  FIELD(ID, ULONG)                            \
  FIELD(Name, STRING(30))                     \
  FIELD(Amount, DECIMAL(15, 2))               \
  FIELD(Dept, USHORT)                         \
  FIELD(Hired, DATE)                          \
  FIELD(Rate, REAL)                           \
  FIELD(Status, BYTE)                         \
  KEY(KEYID, UNIQUE | PRIMARY, ID)            \
  KEY(KEYNAME, DUP | NOCASE, Name)
CVN_TABLE(BENCHROW, BR, "BenchRow", BENCHROW_TABLE)

namespace {

constexpr int kRows = 100000;

double seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::string nameOf(int i) {
  static const char* last[] = {"Smith", "jones", "Brown", "Taylor", "wilson", "Davies", "Evans", "Thomas"};
  return std::string(last[i % 8]) + " " + std::to_string(i * 7919 % kRows);
}

void fill(BENCHROW_Record& r, int i) {
  r.ID = static_cast<std::uint32_t>(i + 1);
  r.Name = nameOf(i);
  r.Amount = rt::Decimal::fromRaw(static_cast<__int128>(i) * 37 % 1000000, 2);
  r.Dept = static_cast<std::uint16_t>(i % 40);
  r.Hired = 70000L + i % 5000;
  r.Rate = 10.0 + i % 100 / 4.0;
  r.Status = static_cast<std::uint8_t>(i % 3 == 0 ? 0 : 1);
}

struct RawRow {
  long long id, dept, hired, status, amount;
  double rate;
  char name[31];
};

void readRaw(sqlite3_stmt* st, RawRow& r) {
  r.id = sqlite3_column_int64(st, 2);
  const unsigned char* t = sqlite3_column_text(st, 3);
  int n = sqlite3_column_bytes(st, 3);
  if (n > 30) n = 30;
  std::memcpy(r.name, t, static_cast<std::size_t>(n));
  r.name[n] = 0;
  r.amount = sqlite3_column_int64(st, 4);
  r.dept = sqlite3_column_int64(st, 5);
  r.hired = sqlite3_column_int64(st, 6);
  r.rate = sqlite3_column_double(st, 7);
  r.status = sqlite3_column_int64(st, 8);
}

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_tables: %s failed: %d %s\n", what, rt::errorCode(), rt::error().c_str());
    std::exit(1);
  }
}

// A raw connection as the layer opens its own: no mutex, WAL, the same page cache and memory map,
// the schema's collations.
sqlite3* openRaw(const std::string& dir) {
  sqlite3* raw = nullptr;
  const std::string path = dir + "/company.db";
  if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    check(false, "raw open");
  const std::string pragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; " + db::sqliteSizingPragmas(path);
  check(sqlite3_exec(raw, pragmas.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "raw pragmas");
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
  return raw;
}

// ---- the employee table ----

constexpr int kEmployees = 20000;

std::string empLast(int i) {
  static const char* last[] = {"Smith", "jones", "Brown", "Taylor", "wilson", "Davies", "Evans", "Thomas"};
  return std::string(last[i % 8]) + std::to_string(i * 7919 % kEmployees);
}

// How the raw side binds and reads each column: as the schema stores it.
enum class Col { Int, Real, Text, Blob };
struct ColPlan {
  std::string name;
  Col kind;
  std::vector<unsigned char> blank;   // a blob column's value when not set
};

std::vector<ColPlan> employeePlan() {
  std::vector<ColPlan> plan;
  for (const db::FieldDesc& f : PREMP_desc().fields) {
    ColPlan c{f.name, Col::Int, {}};
    if (f.isArray() || f.type == db::FieldType::Filler) {
      c.kind = Col::Blob;
      c.blank.assign(f.totalSize(), 0);
    } else if (f.type == db::FieldType::Decimal && f.digits > 18) {
      c.kind = Col::Blob;
      c.blank.assign(16, 0);
      c.blank[0] = 0x80;
    } else if (f.type == db::FieldType::Real) {
      c.kind = Col::Real;
    } else if (f.type == db::FieldType::String || f.type == db::FieldType::CString) {
      c.kind = Col::Text;
    }
    plan.push_back(std::move(c));
  }
  return plan;
}

// The values both sides give employee i (the other columns stay blank or 0).
struct EmpValues {
  long long id, status, ssn;
  std::string last, first, full, address;
};
EmpValues empValues(int i) {
  EmpValues v{i + 1, i % 10 == 0 ? 0 : 1, 100000000LL + i, empLast(i), "F" + std::to_string(i), {}, std::to_string(i) + " Main St."};
  v.full = v.first + " " + v.last;
  return v;
}
// The layer's buffer cleared and given employee i's values.
void fillEmployee(PREMP_Buffer& e, const EmpValues& v) {
  db::clear(e);
  e.EmployeeID = static_cast<std::uint16_t>(v.id);
  e.Status = static_cast<std::uint8_t>(v.status);
  e.SSN = static_cast<std::int32_t>(v.ssn);
  e.LastName = v.last;
  e.FirstName = v.first;
  e.FullName = v.full;
  e.Address1 = v.address;
}

// Reads every column of the current row as the layer does into a record: numbers, texts, blobs.
long long readEmployeeRaw(sqlite3_stmt* st, const std::vector<ColPlan>& plan, std::vector<unsigned char>& scratch) {
  long long id = 0;
  std::size_t at = 0;
  for (std::size_t c = 0; c < plan.size(); ++c) {
    const int col = static_cast<int>(c) + 2;
    switch (plan[c].kind) {
      case Col::Int: {
        long long v = sqlite3_column_int64(st, col);
        if (plan[c].name == "EmployeeID") id = v;
        std::memcpy(scratch.data() + at % (scratch.size() - 8), &v, 8);
        at += 8;
        break;
      }
      case Col::Real: {
        double v = sqlite3_column_double(st, col);
        std::memcpy(scratch.data() + at % (scratch.size() - 8), &v, 8);
        at += 8;
        break;
      }
      case Col::Text:
      case Col::Blob: {
        const void* p = plan[c].kind == Col::Text ? static_cast<const void*>(sqlite3_column_text(st, col)) : sqlite3_column_blob(st, col);
        const int n = sqlite3_column_bytes(st, col);
        const std::size_t room = scratch.size() - at % scratch.size();
        if (p && n > 0) std::memcpy(scratch.data() + at % scratch.size(), p, std::min<std::size_t>(static_cast<std::size_t>(n), room));
        at += static_cast<std::size_t>(n);
        break;
      }
    }
  }
  return id;
}

void bindEmployeeRaw(sqlite3_stmt* st, const std::vector<ColPlan>& plan, const EmpValues& v, int first) {
  for (std::size_t c = 0; c < plan.size(); ++c) {
    const int p = first + static_cast<int>(c);
    const std::string& n = plan[c].name;
    switch (plan[c].kind) {
      case Col::Int:
        sqlite3_bind_int64(st, p, n == "EmployeeID" ? v.id : n == "Status" ? v.status : n == "SSN" ? v.ssn : 0);
        break;
      case Col::Real: sqlite3_bind_double(st, p, 0.0); break;
      case Col::Text: {
        const std::string* t = n == "LastName" ? &v.last : n == "FirstName" ? &v.first : n == "FullName" ? &v.full
                               : n == "Address1" ? &v.address : nullptr;
        if (t) sqlite3_bind_text(st, p, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        else sqlite3_bind_text(st, p, "", 0, SQLITE_STATIC);
        break;
      }
      case Col::Blob:
        sqlite3_bind_blob(st, p, plan[c].blank.data(), static_cast<int>(plan[c].blank.size()), SQLITE_STATIC);
        break;
    }
  }
}

// The times of one phase, ours and the raw side's, one per round.
struct Phase {
  std::string name;
  std::vector<double> ours, raw;
};
struct Phases {
  std::vector<Phase> list;
  Phase& operator[](const std::string& name) {
    for (Phase& p : list)
      if (p.name == name) return p;
    list.push_back({name, {}, {}});
    return list.back();
  }
};

constexpr int kRounds = 5;

// One round on the small table: adds in one transaction, a scan in key order, gets by key, a
// filtered view and a scan writing every row back; both sides start from an empty table.
void smallTableRound(BENCHROW_Buffer& buf, sqlite3* raw, Phases& ph) {
  check(db::empty(buf), "empty");
  sqlite3_exec(raw, "DELETE FROM \"BENCHROW\"", nullptr, nullptr, nullptr);

  auto t0 = std::chrono::steady_clock::now();
  check(db::beginTransaction({&buf.file()}, 5), "begin");
  for (int i = 0; i < kRows; ++i) {
    db::clear(buf);
    fill(buf.record(), i);
    check(db::add(buf), "add");
  }
  check(db::commit(), "commit");
  ph["add"].ours.push_back(seconds(t0));

  t0 = std::chrono::steady_clock::now();
  sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* ins = nullptr;
  sqlite3_prepare_v2(raw,
                     "INSERT INTO \"BENCHROW\" (_pos, _ver, \"ID\", \"Name\", \"Amount\", \"Dept\", \"Hired\", \"Rate\", \"Status\") "
                     "VALUES (NULL, 1, ?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                     -1, &ins, nullptr);
  for (int i = 0; i < kRows; ++i) {
    std::string name = nameOf(i);
    sqlite3_bind_int64(ins, 1, i + 1);
    sqlite3_bind_text(ins, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(ins, 3, static_cast<long long>(i) * 37 % 1000000);
    sqlite3_bind_int64(ins, 4, i % 40);
    sqlite3_bind_int64(ins, 5, 70000 + i % 5000);
    sqlite3_bind_double(ins, 6, 10.0 + i % 100 / 4.0);
    sqlite3_bind_int64(ins, 7, i % 3 == 0 ? 0 : 1);
    if (sqlite3_step(ins) != SQLITE_DONE) check(false, "raw insert");
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  ph["add"].raw.push_back(seconds(t0));

  const char* cols = "SELECT _pos, _ver, \"ID\", \"Name\", \"Amount\", \"Dept\", \"Hired\", \"Rate\", \"Status\" FROM \"BENCHROW\"";

  long long sumOurs = 0, sumRaw = 0;
  t0 = std::chrono::steady_clock::now();
  check(db::set(buf.KEYNAME), "set");
  int n = 0;
  while (db::next(buf)) {
    sumOurs += buf.ID;
    ++n;
  }
  ph["scan"].ours.push_back(seconds(t0));
  check(n == kRows, "scan count");
  t0 = std::chrono::steady_clock::now();
  sqlite3_stmt* scan = nullptr;
  sqlite3_prepare_v2(raw, (std::string(cols) + " ORDER BY \"Name\" COLLATE CVNNC, _pos").c_str(), -1, &scan, nullptr);
  RawRow rr{};
  while (sqlite3_step(scan) == SQLITE_ROW) {
    readRaw(scan, rr);
    sumRaw += rr.id;
  }
  sqlite3_finalize(scan);
  ph["scan"].raw.push_back(seconds(t0));
  check(sumOurs == sumRaw, "scan sums");

  std::vector<std::uint32_t> ids(kRows);
  for (int i = 0; i < kRows; ++i) ids[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i + 1);
  std::shuffle(ids.begin(), ids.end(), std::mt19937(42));
  t0 = std::chrono::steady_clock::now();
  for (std::uint32_t id : ids) {
    buf.ID = id;
    check(db::get(buf.KEYID), "get");
  }
  ph["get"].ours.push_back(seconds(t0));
  t0 = std::chrono::steady_clock::now();
  sqlite3_stmt* get = nullptr;
  sqlite3_prepare_v2(raw, (std::string(cols) + " WHERE \"ID\" = ?1 ORDER BY \"ID\", _pos LIMIT 1").c_str(), -1, &get, nullptr);
  for (std::uint32_t id : ids) {
    sqlite3_bind_int64(get, 1, id);
    if (sqlite3_step(get) != SQLITE_ROW) check(false, "raw get");
    readRaw(get, rr);
    sqlite3_reset(get);
  }
  sqlite3_finalize(get);
  ph["get"].raw.push_back(seconds(t0));

  t0 = std::chrono::steady_clock::now();
  int kept = 0;
  {
    db::View view(buf);
    view.setOrder(buf.KEYID);
    view.setFilter("BR:Status = 1 AND BR:Dept < 20");
    check(view.open(), "view open");
    while (view.next()) ++kept;
  }
  ph["view_scan"].ours.push_back(seconds(t0));
  t0 = std::chrono::steady_clock::now();
  sqlite3_stmt* vs = nullptr;
  sqlite3_prepare_v2(raw, (std::string(cols) + " ORDER BY \"ID\", _pos").c_str(), -1, &vs, nullptr);
  int keptRaw = 0;
  while (sqlite3_step(vs) == SQLITE_ROW) {
    readRaw(vs, rr);
    if (rr.status == 1 && rr.dept < 20) ++keptRaw;
  }
  sqlite3_finalize(vs);
  ph["view_scan"].raw.push_back(seconds(t0));
  check(kept == keptRaw, "view count");

  // A scan in key order writing each row back (a posting loop), in one transaction.
  t0 = std::chrono::steady_clock::now();
  check(db::beginTransaction({&buf.file()}, 5), "begin");
  check(db::set(buf.KEYID), "set");
  int written = 0;
  while (db::next(buf)) {
    buf.Status = static_cast<std::uint8_t>(buf.Status + 1);
    check(db::put(buf), "put");
    ++written;
  }
  check(db::commit(), "commit");
  ph["scan_put"].ours.push_back(seconds(t0));
  check(written == kRows, "scan-put count");

  // The raw side writes the whole row back too, as a put does.
  t0 = std::chrono::steady_clock::now();
  sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* sel = nullptr;
  sqlite3_stmt* upd = nullptr;
  sqlite3_prepare_v2(raw, (std::string(cols) + " ORDER BY \"ID\", _pos").c_str(), -1, &sel, nullptr);
  sqlite3_prepare_v2(raw,
                     "UPDATE \"BENCHROW\" SET _ver = ?2, \"ID\" = ?3, \"Name\" = ?4, \"Amount\" = ?5, \"Dept\" = ?6, "
                     "\"Hired\" = ?7, \"Rate\" = ?8, \"Status\" = ?9 WHERE _pos = ?1 AND _ver = ?10",
                     -1, &upd, nullptr);
  int writtenRaw = 0;
  while (sqlite3_step(sel) == SQLITE_ROW) {
    readRaw(sel, rr);
    sqlite3_bind_int64(upd, 1, sqlite3_column_int64(sel, 0));
    sqlite3_bind_int64(upd, 2, sqlite3_column_int64(sel, 1) + 1);
    sqlite3_bind_int64(upd, 3, rr.id);
    sqlite3_bind_text(upd, 4, rr.name, -1, SQLITE_STATIC);
    sqlite3_bind_int64(upd, 5, rr.amount);
    sqlite3_bind_int64(upd, 6, rr.dept);
    sqlite3_bind_int64(upd, 7, rr.hired);
    sqlite3_bind_double(upd, 8, rr.rate);
    sqlite3_bind_int64(upd, 9, rr.status + 1);
    sqlite3_bind_int64(upd, 10, sqlite3_column_int64(sel, 1));
    if (sqlite3_step(upd) != SQLITE_DONE) check(false, "raw update");
    sqlite3_reset(upd);
    ++writtenRaw;
  }
  sqlite3_finalize(sel);
  sqlite3_finalize(upd);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  ph["scan_put"].raw.push_back(seconds(t0));
  check(writtenRaw == kRows, "raw scan-put count");
}

// The employee table: add, scan in name order, get by number, a filtered view, scan and put.
struct EmployeeSides {
  PREMP_Buffer* e;
  sqlite3* raw;
  std::vector<ColPlan> plan;
  std::string cols;
  std::vector<unsigned char> scratch;
};

void employeeRound(EmployeeSides& sd, Phases& ph) {
  PREMP_Buffer& e = *sd.e;
  sqlite3* raw = sd.raw;
  const std::vector<ColPlan>& plan = sd.plan;
  const std::string& cols = sd.cols;
  std::vector<unsigned char>& scratch = sd.scratch;
  check(db::empty(e), "employee empty");
  sqlite3_exec(raw, "DELETE FROM \"PREMP\"; INSERT INTO emp_text (emp_text) VALUES ('delete-all')", nullptr, nullptr, nullptr);

  auto t0 = std::chrono::steady_clock::now();
  check(db::beginTransaction({&e.file()}, 5), "begin");
  for (int i = 0; i < kEmployees; ++i) {
    fillEmployee(e, empValues(i));
    check(db::add(e), "employee add");
  }
  check(db::commit(), "commit");
  ph["emp_add"].ours.push_back(seconds(t0));

  t0 = std::chrono::steady_clock::now();
  sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
  std::string insert = "INSERT INTO \"PREMP\" (_pos, _ver", values = "VALUES (NULL, 1";
  for (std::size_t c = 0; c < plan.size(); ++c) {
    insert += ", \"" + plan[c].name + "\"";
    values += ", ?" + std::to_string(c + 1);
  }
  sqlite3_stmt* ins = nullptr;
  sqlite3_stmt* idx = nullptr;
  sqlite3_prepare_v2(raw, (insert + ") " + values + ")").c_str(), -1, &ins, nullptr);
  sqlite3_prepare_v2(raw, "INSERT INTO emp_text (rowid, FullName, Address1, Address2, City, State, Zip) VALUES (?1, ?2, ?3, '', '', '', '')",
                     -1, &idx, nullptr);
  for (int i = 0; i < kEmployees; ++i) {
    const EmpValues v = empValues(i);
    bindEmployeeRaw(ins, plan, v, 1);
    if (sqlite3_step(ins) != SQLITE_DONE) check(false, "raw employee insert");
    sqlite3_reset(ins);
    sqlite3_bind_int64(idx, 1, sqlite3_last_insert_rowid(raw));
    sqlite3_bind_text(idx, 2, v.full.data(), static_cast<int>(v.full.size()), SQLITE_STATIC);
    sqlite3_bind_text(idx, 3, v.address.data(), static_cast<int>(v.address.size()), SQLITE_STATIC);
    if (sqlite3_step(idx) != SQLITE_DONE) check(false, "raw employee text index");
    sqlite3_reset(idx);
  }
  sqlite3_finalize(ins);
  sqlite3_finalize(idx);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  ph["emp_add"].raw.push_back(seconds(t0));

  long long sumOurs = 0, sumRaw = 0;
  t0 = std::chrono::steady_clock::now();
  check(db::set(e.KEYEMPLOYEENAME), "set");
  while (db::next(e)) sumOurs += e.EmployeeID;
  ph["emp_scan"].ours.push_back(seconds(t0));
  t0 = std::chrono::steady_clock::now();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(raw, (cols + " ORDER BY \"LastName\" COLLATE CVNNC, \"FirstName\" COLLATE CVNNC, \"Middle\" COLLATE CVNNC, _pos").c_str(),
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) sumRaw += readEmployeeRaw(st, plan, scratch);
  sqlite3_finalize(st);
  ph["emp_scan"].raw.push_back(seconds(t0));
  check(sumOurs == sumRaw, "employee scan sums");

  std::vector<int> ids(kEmployees);
  for (int i = 0; i < kEmployees; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(ids.begin(), ids.end(), std::mt19937(42));
  t0 = std::chrono::steady_clock::now();
  for (int id : ids) {
    e.EmployeeID = static_cast<std::uint16_t>(id);
    check(db::get(e.KEYEMPLOYEEID), "employee get");
  }
  ph["emp_get"].ours.push_back(seconds(t0));
  t0 = std::chrono::steady_clock::now();
  sqlite3_prepare_v2(raw, (cols + " WHERE \"EmployeeID\" = ?1 ORDER BY \"EmployeeID\", _pos LIMIT 1").c_str(), -1, &st, nullptr);
  for (int id : ids) {
    sqlite3_bind_int64(st, 1, id);
    if (sqlite3_step(st) != SQLITE_ROW) check(false, "raw employee get");
    readEmployeeRaw(st, plan, scratch);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  ph["emp_get"].raw.push_back(seconds(t0));

  t0 = std::chrono::steady_clock::now();
  int kept = 0;
  {
    db::View view(e);
    view.setOrder(e.KEYEMPLOYEEID);
    view.setFilter("PRE:Status = 1");
    check(view.open(), "employee view open");
    while (view.next()) ++kept;
  }
  ph["emp_view_scan"].ours.push_back(seconds(t0));
  t0 = std::chrono::steady_clock::now();
  int keptRaw = 0;
  sqlite3_prepare_v2(raw, (cols + " ORDER BY \"EmployeeID\", _pos").c_str(), -1, &st, nullptr);
  std::size_t statusCol = 0;
  while (plan[statusCol].name != "Status") ++statusCol;
  while (sqlite3_step(st) == SQLITE_ROW) {
    readEmployeeRaw(st, plan, scratch);
    if (sqlite3_column_int64(st, static_cast<int>(statusCol) + 2) == 1) ++keptRaw;
  }
  sqlite3_finalize(st);
  ph["emp_view_scan"].raw.push_back(seconds(t0));
  check(kept == keptRaw, "employee view count");

  t0 = std::chrono::steady_clock::now();
  check(db::beginTransaction({&e.file()}, 5), "begin");
  check(db::set(e.KEYEMPLOYEEID), "set");
  int written = 0;
  while (db::next(e)) {
    e.SSN = e.SSN + 1;
    check(db::put(e), "employee put");
    ++written;
  }
  check(db::commit(), "commit");
  ph["emp_scan_put"].ours.push_back(seconds(t0));
  check(written == kEmployees, "employee scan-put count");
  t0 = std::chrono::steady_clock::now();
  sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
  std::string update = "UPDATE \"PREMP\" SET _ver = ?1";
  for (std::size_t c = 0; c < plan.size(); ++c) update += ", \"" + plan[c].name + "\" = ?" + std::to_string(c + 3);
  update += " WHERE _pos = ?2";
  sqlite3_stmt* sel = nullptr;
  sqlite3_stmt* upd = nullptr;
  sqlite3_prepare_v2(raw, (cols + " ORDER BY \"EmployeeID\", _pos").c_str(), -1, &sel, nullptr);
  sqlite3_prepare_v2(raw, update.c_str(), -1, &upd, nullptr);
  int writtenRaw = 0;
  std::size_t fullCol = 0, addressCol = 0;
  while (plan[fullCol].name != "FullName") ++fullCol;
  while (plan[addressCol].name != "Address1") ++addressCol;
  while (sqlite3_step(sel) == SQLITE_ROW) {
    const long long id = readEmployeeRaw(sel, plan, scratch);
    EmpValues v = empValues(static_cast<int>(id) - 1);
    v.ssn += 1;
    // The searched texts are those indexed: the text index stays as it is (the raw side would
    // otherwise delete the row's old entries and add its new ones, as the layer does).
    auto column = [&](std::size_t c) {
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(sel, static_cast<int>(c) + 2)),
                         static_cast<std::size_t>(sqlite3_column_bytes(sel, static_cast<int>(c) + 2)));
    };
    if (column(fullCol) != v.full || column(addressCol) != v.address) check(false, "raw employee texts changed");
    sqlite3_bind_int64(upd, 1, sqlite3_column_int64(sel, 1) + 1);
    sqlite3_bind_int64(upd, 2, sqlite3_column_int64(sel, 0));
    bindEmployeeRaw(upd, plan, v, 3);
    if (sqlite3_step(upd) != SQLITE_DONE) check(false, "raw employee update");
    sqlite3_reset(upd);
    ++writtenRaw;
  }
  sqlite3_finalize(sel);
  sqlite3_finalize(upd);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  ph["emp_scan_put"].raw.push_back(seconds(t0));
  check(writtenRaw == kEmployees, "raw employee scan-put count");
}

void employeeFigures(const std::string& base, Phases& ph) {
  namespace fs = std::filesystem;
  const std::string oursDir = base + "/emp_ours", rawDir = base + "/emp_raw";
  fs::create_directories(oursDir);
  fs::create_directories(rawDir);
  auto ours = db::Database::open(oursDir, {&PREMP_desc()});
  check(ours && db::Database::open(rawDir, {&PREMP_desc()}), "employee open");
  db::Database::setCurrent(ours);
  PREMP_Buffer e;
  check(db::open(e), "open employee table");
  EmployeeSides sd{&e, openRaw(rawDir), employeePlan(), "SELECT _pos, _ver", std::vector<unsigned char>(PREMP_desc().recordSize + 64)};
  // The raw side keeps its "contains" index the store's own way: a trigram full-text index over the
  // name key's searched fields, written beside each inserted row, and beside an updated row when its
  // searched texts changed. The layer's own text table is not the raw side's.
  check(sqlite3_exec(sd.raw,
                     "DROP TABLE \"PREMP__KEYEMPLOYEENAME__text\"; "
                     "CREATE VIRTUAL TABLE emp_text USING fts5(FullName, Address1, Address2, City, State, Zip, "
                     "content='PREMP', content_rowid='_pos', tokenize='trigram')",
                     nullptr, nullptr, nullptr) == SQLITE_OK,
        "raw text index");
  for (const auto& c : sd.plan) sd.cols += ", \"" + c.name + "\"";
  sd.cols += " FROM \"PREMP\"";
  for (int round = 0; round < kRounds; ++round) employeeRound(sd, ph);
  db::close(e);
  sqlite3_close(sd.raw);
  db::Database::setCurrent(nullptr);
}

// ---- the server store ----
// The same rows on a throwaway PostgreSQL server (tests/pgserver), through the table layer and
// through raw libpq on the same columns, in the same run: adds one by one (each its own commit, as a
// clerk's save) and inside one transaction (prepared, binary parameters), a scan in name order, gets
// by number. The raw scan is the best plain libpq does here: one prepared statement with binary
// results, read whole in one result and read in batches of 1,000 rows by the name key (what the
// layer does), the faster way counted (by its median). Both tables go through the same history
// before the scan: the raw side empties its table with the statement the layer's empty runs (a
// DELETE, whose dead rows stay in the table and its indexes until the server vacuums them; a
// TRUNCATE gave the raw side a fresh table, down to a sixth the size, to read) and both are
// analyzed after the adds. Then ten connections adding rows at once against one connection alone,
// through the layer and through raw libpq, beside the cores the machine has free.

constexpr int kPgRows = 20000, kPgRounds = 3, kPerWriter = 2000, kPgScans = 5;

PGconn* pgRaw(pgtest::Server& s, const std::string& dbName) {
  PGconn* c = PQconnectdb(s.conninfo(dbName).c_str());
  if (PQstatus(c) != CONNECTION_OK) check(false, "raw server connect");
  return c;
}

void pgPrepare(PGconn* c, const char* name, const std::string& sql) {
  PGresult* r = PQprepare(c, name, sql.c_str(), 0, nullptr);
  if (PQresultStatus(r) != PGRES_COMMAND_OK) {
    std::fprintf(stderr, "bench_tables: prepare %s: %s\n", name, PQerrorMessage(c));
    std::exit(1);
  }
  PQclear(r);
}

void pgExec(PGconn* c, const char* sql) {
  PGresult* r = PQexec(c, sql);
  if (PQresultStatus(r) != PGRES_COMMAND_OK) {
    std::fprintf(stderr, "bench_tables: %s: %s\n", sql, PQerrorMessage(c));
    std::exit(1);
  }
  PQclear(r);
}

struct PgBe8 {
  char b[8];
  explicit PgBe8(long long v) {
    for (int i = 7; i >= 0; --i) {
      b[i] = static_cast<char>(v & 0xFF);
      v >>= 8;
    }
  }
};
long long pgBe(const char* p) {
  unsigned long long v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return static_cast<long long>(v);
}

std::string pgUpper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Adds rows [from, to) by raw libpq inserts on a connection of its own (what the server gives).
void pgRawAddRows(pgtest::Server& s, const std::string& dbName, int from, int to) {
  PGconn* c = pgRaw(s, dbName);
  pgPrepare(c, "ins", "INSERT INTO benchrow (_ver, id, name, \"name~u\", amount, dept, hired, rate, status) "
                      "VALUES ($1, $2, $3, $4, $1, $1, $1, $1, $1)");
  for (int i = from; i < to; ++i) {
    PgBe8 v(i + 1);
    std::string name = nameOf(i), upper = pgUpper(name);
    const char* vals[4] = {v.b, v.b, name.data(), upper.data()};
    int lens[4] = {8, 8, static_cast<int>(name.size()), static_cast<int>(upper.size())}, fmts[4] = {1, 1, 1, 1};
    PGresult* res = PQexecPrepared(c, "ins", 4, vals, lens, fmts, 0);
    if (PQresultStatus(res) != PGRES_COMMAND_OK) check(false, "raw server insert");
    PQclear(res);
  }
  PQfinish(c);
}

// Adds rows [from, to) through the table layer on its own thread's connection.
void pgAddRows(const std::shared_ptr<db::Database>& d, int from, int to) {
  BENCHROW_Buffer b;
  check(db::open(b, d), "server open");
  for (int i = from; i < to; ++i) {
    db::clear(b);
    fill(b, i);
    check(db::add(b), "server add");
  }
  db::close(b);
}

// The server's database a company folder's connection file names.
std::string pgDatabaseOf(const std::string& dir) {
  std::ifstream in(dir + "/company.server");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("database = ", 0) == 0) return line.substr(11);
  return {};
}

// Reads one row of the raw scan's result into row; answers its id.
long long pgReadRow(PGresult* res, int i, RawRow& row) {
  row.id = pgBe(PQgetvalue(res, i, 2));
  int n = std::min(PQgetlength(res, i, 3), 30);
  std::memcpy(row.name, PQgetvalue(res, i, 3), static_cast<std::size_t>(n));
  row.name[n] = 0;
  row.amount = pgBe(PQgetvalue(res, i, 4));
  row.dept = pgBe(PQgetvalue(res, i, 5));
  row.hired = pgBe(PQgetvalue(res, i, 6));
  long long bits = pgBe(PQgetvalue(res, i, 7));
  std::memcpy(&row.rate, &bits, 8);
  row.status = pgBe(PQgetvalue(res, i, 8));
  return row.id;
}

struct PgWriters {
  double one = 0, ten = 0, rawOne = 0, rawTen = 0, freeCores = -1;
  double scanWhole = -1, scanBatched = -1;  // the raw scan's two ways (medians, seconds)
};

bool pgFigures(const std::string& base, Phases& ph, PgWriters& writers, bool scanOnly) {
  pgtest::Server* s = pgtest::Server::get();
  if (!s) {
    std::fprintf(stderr, "bench_tables: no PostgreSQL figures: %s\n", pgtest::Server::whyNot().c_str());
    return false;
  }
  namespace fs = std::filesystem;
  const std::string oursDir = base + "/pg_ours", rawDir = base + "/pg_raw", tenDir = base + "/pg_ten", oneDir = base + "/pg_one";
  for (const std::string& dir : {oursDir, rawDir, tenDir, oneDir}) {
    fs::create_directories(dir);
    s->writeServerFile(dir, s->newDatabase());
  }
  auto ours = db::Database::open(oursDir, {&BENCHROW_desc()});
  auto rawDb = db::Database::open(rawDir, {&BENCHROW_desc()});  // the same schema, made by the layer
  check(ours && rawDb, "server open");
  PGconn* raw = pgRaw(*s, pgDatabaseOf(rawDir));
  pgPrepare(raw, "ins",
            "INSERT INTO benchrow (_ver, id, name, \"name~u\", amount, dept, hired, rate, status) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING _pos");
  const std::string cols = "SELECT _pos, _ver, id, name, amount, dept, hired, rate, status FROM benchrow";
  pgPrepare(raw, "scan", cols + " ORDER BY \"name~u\", _pos");
  pgPrepare(raw, "scanfrom", cols + " WHERE (\"name~u\", _pos) > ($1, $2) ORDER BY \"name~u\", _pos LIMIT 1000");
  pgPrepare(raw, "get", cols + " WHERE id = $1 ORDER BY id, _pos LIMIT 1");
  BENCHROW_Buffer b;
  check(db::open(b, ours), "server open table");

  auto rawInsert = [&](int i) {
    BENCHROW_Record r{};
    fill(r, i);
    std::string name = nameOf(i), upper = pgUpper(name);
    double rate = r.Rate;
    long long rateBits;
    std::memcpy(&rateBits, &rate, 8);
    PgBe8 ver(i + 1), id(i + 1), amount(static_cast<long long>(r.Amount.value().mantissa())), dept(i % 40),
        hired(70000L + i % 5000), rb(rateBits), status(r.Status);
    const char* vals[9] = {ver.b, id.b, name.data(), upper.data(), amount.b, dept.b, hired.b, rb.b, status.b};
    int lens[9] = {8, 8, static_cast<int>(name.size()), static_cast<int>(upper.size()), 8, 8, 8, 8, 8};
    int fmts[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    PGresult* res = PQexecPrepared(raw, "ins", 9, vals, lens, fmts, 1);
    if (PQresultStatus(res) != PGRES_TUPLES_OK) check(false, "raw server insert");
    PQclear(res);
  };

  std::vector<double> rawWhole, rawBatched;  // the raw scan's two ways, each turn
  for (int round = 0; round < kPgRounds; ++round) {
    // Adds inside one transaction (a posting run): each of ours runs under a savepoint, so a refused
    // row keeps the transaction; the raw side inserts plainly inside its transaction.
    check(db::empty(b), "server empty");
    auto t0 = std::chrono::steady_clock::now();
    check(db::beginTransaction({&b.file()}, 5), "server begin");
    for (int i = 0; i < kPgRows; ++i) {
      db::clear(b);
      fill(b, i);
      check(db::add(b), "server add in transaction");
    }
    check(db::commit(), "server commit");
    ph["pg_add_in_transaction"].ours.push_back(seconds(t0));
    pgExec(raw, "DELETE FROM benchrow");
    t0 = std::chrono::steady_clock::now();
    pgExec(raw, "BEGIN");
    for (int i = 0; i < kPgRows; ++i) rawInsert(i);
    pgExec(raw, "COMMIT");
    ph["pg_add_in_transaction"].raw.push_back(seconds(t0));

    // Adds one by one, each its own commit.
    if (!scanOnly) {
    check(db::empty(b), "server empty");
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kPgRows; ++i) {
      db::clear(b);
      fill(b, i);
      check(db::add(b), "server add");
    }
    ph["pg_add"].ours.push_back(seconds(t0));
    pgExec(raw, "DELETE FROM benchrow");
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kPgRows; ++i) rawInsert(i);
    ph["pg_add"].raw.push_back(seconds(t0));
    }
    pgExec(raw, "ANALYZE benchrow");
    s->sql(pgDatabaseOf(oursDir), "ANALYZE benchrow");

    // The scan is short: it is taken several times in each round, the sides taking turns.
    for (int scan = 0; scan < kPgScans; ++scan) {
      long long sumOurs = 0;
      t0 = std::chrono::steady_clock::now();
      check(db::set(b.KEYNAME), "server set");
      while (db::next(b)) sumOurs += b.ID;
      ph["pg_scan"].ours.push_back(seconds(t0));
      // The raw scan both ways; the faster counts.
      long long sumWhole = 0, sumBatched = 0;
      RawRow row{};
      t0 = std::chrono::steady_clock::now();
      {
        PGresult* res = PQexecPrepared(raw, "scan", 0, nullptr, nullptr, nullptr, 1);
        if (PQresultStatus(res) != PGRES_TUPLES_OK) check(false, "raw server scan");
        for (int i = 0; i < PQntuples(res); ++i) sumWhole += pgReadRow(res, i, row);
        PQclear(res);
      }
      const double whole = seconds(t0);
      t0 = std::chrono::steady_clock::now();
      {
        std::string lastName;
        long long lastPos = 0;
        for (;;) {
          PgBe8 pos(lastPos);
          const char* vals[2] = {lastName.data(), pos.b};
          int lens[2] = {static_cast<int>(lastName.size()), 8}, fmts[2] = {1, 1};
          PGresult* res = PQexecPrepared(raw, "scanfrom", 2, vals, lens, fmts, 1);
          if (PQresultStatus(res) != PGRES_TUPLES_OK) check(false, "raw server batched scan");
          const int n = PQntuples(res);
          for (int i = 0; i < n; ++i) sumBatched += pgReadRow(res, i, row);
          if (n > 0) {
            lastName = pgUpper(std::string(PQgetvalue(res, n - 1, 3), static_cast<std::size_t>(PQgetlength(res, n - 1, 3))));
            lastPos = pgBe(PQgetvalue(res, n - 1, 0));
          }
          PQclear(res);
          if (n < 1000) break;
        }
      }
      const double batched = seconds(t0);
      check(sumOurs == sumWhole && sumOurs == sumBatched, "server scan sums");
      rawWhole.push_back(whole);
      rawBatched.push_back(batched);
    }

    std::vector<int> ids(kPgRows);
    for (int i = 0; i < kPgRows; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    t0 = std::chrono::steady_clock::now();
    for (int id : ids) {
      b.ID = static_cast<std::uint32_t>(id);
      check(db::get(b.KEYID), "server get");
    }
    ph["pg_get"].ours.push_back(seconds(t0));
    t0 = std::chrono::steady_clock::now();
    for (int id : ids) {
      PgBe8 v(id);
      const char* vals[1] = {v.b};
      int lens[1] = {8}, fmts[1] = {1};
      PGresult* res = PQexecPrepared(raw, "get", 1, vals, lens, fmts, 1);
      if (PQresultStatus(res) != PGRES_TUPLES_OK || PQntuples(res) != 1) check(false, "raw server get");
      PQclear(res);
    }
    ph["pg_get"].raw.push_back(seconds(t0));
  }
  db::close(b);
  PQfinish(raw);
  // The raw scan's figure is the faster way's own times. The faster of the two times of each turn
  // would be the lucky one of two draws against one draw of ours, on a machine whose speed varies.
  writers.scanWhole = benchfig::median(rawWhole);
  writers.scanBatched = benchfig::median(rawBatched);
  ph["pg_scan"].raw = benchfig::median(rawWhole) < benchfig::median(rawBatched) ? rawWhole : rawBatched;
  if (scanOnly) return true;

  // Ten connections adding at once against one alone, the same number of rows each, through the
  // layer and through raw libpq; each figure rows per second, medians of the rounds.
  auto one = db::Database::open(oneDir, {&BENCHROW_desc()});
  auto ten = db::Database::open(tenDir, {&BENCHROW_desc()});
  check(one && ten, "server open writers");
  const std::string rawOne = s->newDatabase(), rawTen = s->newDatabase();
  for (const std::string& n : {rawOne, rawTen})
    s->sql(n, "CREATE TABLE benchrow (_pos bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, _ver bigint, id bigint, "
              "name bytea, \"name~u\" bytea, amount bigint, dept bigint, hired bigint, rate bigint, status bigint); "
              "CREATE UNIQUE INDEX ON benchrow (id); CREATE INDEX ON benchrow (\"name~u\", _pos)");
  auto emptyOf = [](const std::shared_ptr<db::Database>& d) {
    BENCHROW_Buffer t;
    check(db::open(t, d), "server open writers table");
    check(db::empty(t), "server empty writers table");
    db::close(t);
  };
  writers.freeCores = benchfig::freeCores();
  std::vector<double> oneR, tenR, rawOneR, rawTenR;
  for (int round = 0; round < kPgRounds; ++round) {
    emptyOf(one);
    emptyOf(ten);
    s->sql(rawOne, "TRUNCATE benchrow");
    s->sql(rawTen, "TRUNCATE benchrow");
    auto t0 = std::chrono::steady_clock::now();
    std::thread solo([&] { pgAddRows(one, 0, kPerWriter); });
    solo.join();
    oneR.push_back(kPerWriter / seconds(t0));
    t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int w = 0; w < 10; ++w) threads.emplace_back([&, w] { pgAddRows(ten, w * kPerWriter, (w + 1) * kPerWriter); });
    for (std::thread& t : threads) t.join();
    tenR.push_back(10.0 * kPerWriter / seconds(t0));
    t0 = std::chrono::steady_clock::now();
    pgRawAddRows(*s, rawOne, 0, kPerWriter);
    rawOneR.push_back(kPerWriter / seconds(t0));
    t0 = std::chrono::steady_clock::now();
    threads.clear();
    for (int w = 0; w < 10; ++w) threads.emplace_back([&, w] { pgRawAddRows(*s, rawTen, w * kPerWriter, (w + 1) * kPerWriter); });
    for (std::thread& t : threads) t.join();
    rawTenR.push_back(10.0 * kPerWriter / seconds(t0));
  }
  writers.one = benchfig::median(oneR);
  writers.ten = benchfig::median(tenR);
  writers.rawOne = benchfig::median(rawOneR);
  writers.rawTen = benchfig::median(rawTenR);
  return true;
}

// ---- the employee table on the server ----
// The employee rows on the server through the layer and through raw libpq in the same run: adds in
// one transaction and a scan in number order writing each row back in one transaction. The raw side
// does the layer's indexing work its own best way: each row and its text entries (the same side
// table, the grams of the same fields with the row's name key and position) in one statement, the
// entries filled from an array of grams; a row written back whose searched texts are unchanged
// leaves its entries alone. As with the small table, both sides empty their tables the layer's way
// and both are analyzed after the adds.

constexpr int kPgEmployees = 10000;

struct PgCol {
  const db::FieldDesc* f;
  Col kind;
  std::string name;   // lower case, as the layer names it
  std::vector<unsigned char> blank;
};

// The text's sort key as the layer keeps it (bench texts are plain ASCII): blanks coded by the next
// non-blank character, other bytes shifted up by 3, the end 0x22.
std::string pgTextKey(const std::string& text, bool upper) {
  std::string s = text;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(upper ? std::toupper(static_cast<unsigned char>(s[i])) : s[i]);
    if (c == ' ') {
      std::size_t j = i;
      while (j < s.size() && s[j] == ' ') ++j;
      out += static_cast<char>(static_cast<unsigned char>(s[j]) < ' ' ? 0x21 : 0x23);
    } else {
      out += static_cast<char>(c < 0x20 ? c + 1 : c + 3);
    }
  }
  return out + '\x22';
}

std::string pgTextOfKey(const char* k, int n) {
  std::string out;
  for (int i = 0; i < n && static_cast<unsigned char>(k[i]) != 0x22; ++i) {
    const unsigned char c = static_cast<unsigned char>(k[i]);
    out += static_cast<char>(c == 0x21 || c == 0x23 ? ' ' : c <= 0x20 ? c - 1 : c - 3);
  }
  return out;
}

// The distinct three-character pieces of the searched texts, upper-cased, as numbers, and one
// entry for the row's key values and texts together (negative).
std::vector<long long> pgRawGrams(const EmpValues& v) {
  std::vector<long long> g;
  for (const std::string* t : {&v.full, &v.address}) {
    std::string s = pgUpper(*t);
    for (std::size_t i = 2; i < s.size(); ++i)
      g.push_back((1LL << 24) | (static_cast<long long>(static_cast<unsigned char>(s[i - 2])) << 16) |
                  (static_cast<long long>(static_cast<unsigned char>(s[i - 1])) << 8) | static_cast<unsigned char>(s[i]));
  }
  std::sort(g.begin(), g.end());
  g.erase(std::unique(g.begin(), g.end()), g.end());
  unsigned long long h = 1469598103934665603ULL;
  for (const std::string* t : {&v.last, &v.first, &v.full, &v.address})
    for (unsigned char c : *t) h = (h ^ c) * 1099511628211ULL;
  g.push_back(-static_cast<long long>((h >> 2) + 1));
  return g;
}

// A binary one-dimensional bigint array.
std::string pgInt8Array(const std::vector<long long>& v) {
  std::string out;
  auto be32 = [&out](std::uint32_t x) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((x >> (8 * i)) & 0xFF);
  };
  be32(1);
  be32(0);
  be32(20);
  be32(static_cast<std::uint32_t>(v.size()));
  be32(1);
  for (long long x : v) {
    be32(8);
    out.append(PgBe8(x).b, 8);
  }
  return out;
}

// Binary parameters kept alive for one statement.
struct PgArgs {
  std::vector<std::string> store;
  std::vector<const char*> vals;
  std::vector<int> lens, fmts;
  void clear() {
    store.clear();
  }
  void add(std::string v) { store.push_back(std::move(v)); }
  void addInt(long long v) { store.emplace_back(PgBe8(v).b, 8); }
  PGresult* exec(PGconn* c, const char* name, int resultFormat) {
    vals.clear();
    lens.clear();
    fmts.clear();
    for (const std::string& s : store) {
      vals.push_back(s.data());
      lens.push_back(static_cast<int>(s.size()));
      fmts.push_back(1);
    }
    return PQexecPrepared(c, name, static_cast<int>(store.size()), vals.data(), lens.data(), fmts.data(), resultFormat);
  }
};

std::vector<PgCol> pgEmployeePlan() {
  std::vector<PgCol> plan;
  const std::vector<ColPlan> lite = employeePlan();
  const db::TableDesc& t = PREMP_desc();
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    std::string name = t.fields[i].name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    plan.push_back({&t.fields[i], lite[i].kind, name, lite[i].blank});
  }
  return plan;
}

// Every column's value of employee v, in the plan's order (a text's key and its upper-case key).
void pgEmployeeArgs(const std::vector<PgCol>& plan, const EmpValues& v, PgArgs& a) {
  for (const PgCol& c : plan) {
    const std::string& n = c.f->name;
    switch (c.kind) {
      case Col::Int: a.addInt(n == "EmployeeID" ? v.id : n == "Status" ? v.status : n == "SSN" ? v.ssn : 0); break;
      case Col::Real: a.addInt(0); break;
      case Col::Text: {
        const std::string* t = n == "LastName" ? &v.last : n == "FirstName" ? &v.first : n == "FullName" ? &v.full
                               : n == "Address1" ? &v.address : nullptr;
        const std::string text = t ? *t : std::string();
        a.add(pgTextKey(text, false));
        a.add(pgTextKey(text, true));
        break;
      }
      case Col::Blob: a.add(std::string(c.blank.begin(), c.blank.end())); break;
    }
  }
}

void pgEmployeeFigures(pgtest::Server& s, const std::string& base, Phases& ph) {
  namespace fs = std::filesystem;
  const std::string oursDir = base + "/pg_emp_ours", rawDir = base + "/pg_emp_raw";
  for (const std::string& dir : {oursDir, rawDir}) {
    fs::create_directories(dir);
    s.writeServerFile(dir, s.newDatabase());
  }
  auto ours = db::Database::open(oursDir, {&PREMP_desc()});
  check(ours && db::Database::open(rawDir, {&PREMP_desc()}), "server employee open");
  PGconn* raw = pgRaw(s, pgDatabaseOf(rawDir));
  const std::vector<PgCol> plan = pgEmployeePlan();
  const std::string side = "premp__keyemployeename__text";
  std::string cols, vals, sets, select = "SELECT _pos, _ver";
  int n = 2;  // $1 is the version
  for (const PgCol& c : plan) {
    cols += ", \"" + c.name + "\"";
    vals += ", $" + std::to_string(n++);
    sets += ", \"" + c.name + "\" = $" + std::to_string(n - 1);
    select += ", \"" + c.name + "\"";
    if (c.kind == Col::Text) {
      cols += ", \"" + c.name + "~u\"";
      vals += ", $" + std::to_string(n++);
      sets += ", \"" + c.name + "~u\" = $" + std::to_string(n - 1);
    }
  }
  auto paramOf = [&](const char* field, bool upper) {
    int p = 2;
    for (const PgCol& c : plan) {
      if (c.f->name == field) return p + (upper ? 1 : 0);
      p += c.kind == Col::Text ? 2 : 1;
    }
    return -1;
  };
  const std::string keyParams = "$" + std::to_string(paramOf("LastName", true)) + ", $" + std::to_string(paramOf("FirstName", true)) +
                                ", $" + std::to_string(paramOf("Middle", true));
  pgPrepare(raw, "emp_ins",
            "WITH r AS (INSERT INTO premp (_ver" + cols + ") VALUES ($1" + vals + ") RETURNING _pos) INSERT INTO " + side +
                " (gram, \"lastname~u\", \"firstname~u\", \"middle~u\", _pos) SELECT u.g, " + keyParams + ", r._pos FROM r, unnest($" +
                std::to_string(n) + "::bigint[]) AS u(g)");
  pgPrepare(raw, "emp_upd", "UPDATE premp SET _ver = $1" + sets + " WHERE _pos = $" + std::to_string(n));
  pgPrepare(raw, "emp_scan", select + " FROM premp ORDER BY employeeid, _pos");
  std::size_t fullCol = 0, addressCol = 0, idCol = 0;
  for (std::size_t c = 0; c < plan.size(); ++c) {
    if (plan[c].f->name == "FullName") fullCol = c;
    if (plan[c].f->name == "Address1") addressCol = c;
    if (plan[c].f->name == "EmployeeID") idCol = c;
  }
  db::Database::setCurrent(ours);
  PREMP_Buffer e;
  check(db::open(e), "server open employee table");
  std::vector<unsigned char> scratch(PREMP_desc().recordSize + 64);
  PgArgs a;
  for (int round = 0; round < kPgRounds; ++round) {
    check(db::empty(e), "server employee empty");
    auto t0 = std::chrono::steady_clock::now();
    check(db::beginTransaction({&e.file()}, 5), "server begin");
    for (int i = 0; i < kPgEmployees; ++i) {
      fillEmployee(e, empValues(i));
      check(db::add(e), "server employee add");
    }
    check(db::commit(), "server commit");
    ph["pg_emp_add"].ours.push_back(seconds(t0));

    pgExec(raw, ("DELETE FROM premp; DELETE FROM " + side).c_str());  // as the layer's empty does
    t0 = std::chrono::steady_clock::now();
    pgExec(raw, "BEGIN");
    for (int i = 0; i < kPgEmployees; ++i) {
      const EmpValues v = empValues(i);
      a.clear();
      a.addInt(1);
      pgEmployeeArgs(plan, v, a);
      a.add(pgInt8Array(pgRawGrams(v)));
      PGresult* res = a.exec(raw, "emp_ins", 1);
      if (PQresultStatus(res) != PGRES_COMMAND_OK) check(false, "raw server employee insert");
      PQclear(res);
    }
    pgExec(raw, "COMMIT");
    ph["pg_emp_add"].raw.push_back(seconds(t0));
    pgExec(raw, "ANALYZE premp");
    s.sql(pgDatabaseOf(oursDir), "ANALYZE premp");

    t0 = std::chrono::steady_clock::now();
    check(db::beginTransaction({&e.file()}, 5), "server begin");
    check(db::set(e.KEYEMPLOYEEID), "server set");
    int written = 0;
    while (db::next(e)) {
      e.SSN = e.SSN + 1;
      check(db::put(e), "server employee put");
      ++written;
    }
    check(db::commit(), "server commit");
    ph["pg_emp_scan_put"].ours.push_back(seconds(t0));
    check(written == kPgEmployees, "server employee scan-put count");

    t0 = std::chrono::steady_clock::now();
    pgExec(raw, "BEGIN");
    PGresult* rows = PQexecPrepared(raw, "emp_scan", 0, nullptr, nullptr, nullptr, 1);
    if (PQresultStatus(rows) != PGRES_TUPLES_OK) check(false, "raw server employee scan");
    int writtenRaw = 0;
    for (int r = 0; r < PQntuples(rows); ++r) {
      // Every column read as the layer reads it: numbers, texts from their keys, blobs.
      std::size_t at = 0;
      std::string full, address;
      for (std::size_t c = 0; c < plan.size(); ++c) {
        const char* p = PQgetvalue(rows, r, static_cast<int>(c) + 2);
        const int len = PQgetlength(rows, r, static_cast<int>(c) + 2);
        if (plan[c].kind == Col::Text) {
          const std::string text = pgTextOfKey(p, len);
          if (c == fullCol) full = text;
          if (c == addressCol) address = text;
          std::memcpy(scratch.data() + at % (scratch.size() - 64), text.data(), std::min<std::size_t>(text.size(), 64));
        } else {
          std::memcpy(scratch.data() + at % (scratch.size() - 64), p, std::min(len, 64));
        }
        at += static_cast<std::size_t>(len);
      }
      const long long id = pgBe(PQgetvalue(rows, r, static_cast<int>(idCol) + 2));
      EmpValues v = empValues(static_cast<int>(id) - 1);
      v.ssn += 1;
      if (full != v.full || address != v.address) check(false, "raw server employee texts changed");
      a.clear();
      a.addInt(pgBe(PQgetvalue(rows, r, 1)) + 1);
      pgEmployeeArgs(plan, v, a);
      a.addInt(pgBe(PQgetvalue(rows, r, 0)));
      PGresult* res = a.exec(raw, "emp_upd", 1);
      if (PQresultStatus(res) != PGRES_COMMAND_OK) check(false, "raw server employee update");
      PQclear(res);
      ++writtenRaw;
    }
    PQclear(rows);
    pgExec(raw, "COMMIT");
    ph["pg_emp_scan_put"].raw.push_back(seconds(t0));
    check(writtenRaw == kPgEmployees, "raw server employee scan-put count");
  }
  db::close(e);
  db::Database::setCurrent(nullptr);
  PQfinish(raw);
}

// The ratios with a target: the employee table's writes (with its text index on both sides) and the
// server's scan.
double phaseTarget(const std::string& ratio) {
  if (ratio == "emp_add_vs_sqlite" || ratio == "pg_emp_add_vs_raw") return 3;
  if (ratio == "emp_scan_put_vs_sqlite" || ratio == "pg_emp_scan_put_vs_raw") return 2;
  if (ratio == "pg_scan_vs_raw") return 1.5;
  return 0;
}

void printPhase(const Phase& p, const char* rawName) {
  const double ours = benchfig::median(p.ours), raw = benchfig::median(p.raw);
  benchfig::value(p.name + "_ms", ours * 1000, 1);
  benchfig::value(p.name + "_" + rawName + "_ms", raw * 1000, 1);
  const std::string ratio = p.name + "_vs_" + rawName;
  if (const double target = phaseTarget(ratio); target > 0) benchfig::atMost(ratio, raw > 0 ? ours / raw : -1, target);
  else benchfig::value(ratio, raw > 0 ? ours / raw : -1);
}

}  // namespace

int run(int argc, char** argv) {
  namespace fs = std::filesystem;
  // Parts named on the command line ("small", "emp", "pg") run alone; none named, all run.
  auto wanted = [&](const char* part) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
      if (std::strcmp(argv[i], part) == 0) return true;
    return false;
  };
  std::string base = (fs::temp_directory_path() / "cvn_bench_XXXXXX").string();
  check(::mkdtemp(base.data()) != nullptr, "temporary folder");
  std::string oursDir = base + "/ours", rawDir = base + "/raw";
  fs::create_directories(oursDir);
  fs::create_directories(rawDir);
  {
    // The same schema in both, made by the table layer; the raw side then works on its own file.
    auto ours = db::Database::open(oursDir, {&BENCHROW_desc()});
    auto rawDb = db::Database::open(rawDir, {&BENCHROW_desc()});
    check(ours && rawDb, "open");
    db::Database::setCurrent(ours);
  }
  auto ours = db::Database::current();
  Phases small, emp, pg;
  {
    BENCHROW_Buffer buf;
    check(db::open(buf), "open table");
    sqlite3* raw = openRaw(rawDir);
    for (int round = 0; wanted("small") && round < kRounds; ++round) smallTableRound(buf, raw, small);
    db::close(buf);
    sqlite3_close(raw);
  }
  db::Database::setCurrent(nullptr);
  ours.reset();
  if (wanted("emp")) employeeFigures(base, emp);
  PgWriters writers;
  const bool havePg = wanted("pg") && pgFigures(base, pg, writers, false);
  if (havePg || (wanted("pgemp") && pgtest::Server::get())) pgEmployeeFigures(*pgtest::Server::get(), base, pg);
  if (!havePg && wanted("pgscan")) pgFigures(base, pg, writers, true);
  std::error_code ec;
  fs::remove_all(base, ec);

  benchfig::value("rows", kRows, 0);
  for (const Phase& p : small.list) printPhase(p, "sqlite");
  benchfig::value("emp_rows", kEmployees, 0);
  benchfig::value("emp_columns", static_cast<double>(PREMP_desc().fields.size()), 0);
  for (const Phase& p : emp.list) printPhase(p, "sqlite");
  if (!pg.list.empty()) {
    benchfig::value("pg_rows", kPgRows, 0);
    benchfig::value("pg_emp_rows", kPgEmployees, 0);
    for (const Phase& p : pg.list) printPhase(p, "raw");
    if (writers.scanWhole >= 0) {
      benchfig::value("pg_scan_raw_whole_ms", writers.scanWhole * 1000, 1);
      benchfig::value("pg_scan_raw_batched_ms", writers.scanBatched * 1000, 1);
    }
  }
  if (havePg) {
    benchfig::value("pg_writers_1_rows_per_s", writers.one, 0);
    benchfig::value("pg_writers_10_rows_per_s", writers.ten, 0);
    benchfig::value("pg_raw_writers_1_rows_per_s", writers.rawOne, 0);
    benchfig::value("pg_raw_writers_10_rows_per_s", writers.rawTen, 0);
    benchfig::value("free_cores", writers.freeCores, 1);
    const double layer = writers.one > 0 ? writers.ten / writers.one : -1, rawScaling = writers.rawOne > 0 ? writers.rawTen / writers.rawOne : -1;
    benchfig::value("concurrent_writers_10", layer);
    benchfig::value("pg_raw_writers_10", rawScaling);
    benchfig::atLeast("pg_writers_vs_raw", rawScaling > 0 ? layer / rawScaling : -1, 0.9);
  }
  return benchfig::finish("bench_tables");
}

}  // namespace bench_tables
