// The proof listing of one batch of 5,000 timesheet lines (100 employees, 50 lines each) through the
// report run, headless. Prints "name value [target]" lines; times are processor time of the process,
// medians of seven runs:
//   proof_ms                 the listing to page files (progress window, scan, pages, preview closed)
//   proof_rows_per_s         timesheet lines listed per second in that run
//   proof_pages              pages of the listing
//   proof_pdf_ms             the same run with the pages also written to a PDF
//   proof_pdf_pages_per_s    pages written to the PDF per second (the PDF step alone)
//   scan_ms                  the same lines (and their headers) read by one plain SQLite query
//   format_ms                the same lines read by one plain SQLite query and every field the
//                            listing prints on a line formatted with that field's picture from the
//                            listing's own template
//   proof_vs_scan            proof_ms / scan_ms (no target: what the table layer and the band engine
//                            add to reading the rows)
//   proof_vs_format          proof_ms / format_ms (target at most 2)
//                            ("bench_reports_run proof" prints the listing's figures alone)
//   import_lines_per_s       lines of a 50,000-line time clock file imported per second: read, checked
//                            and previewed, then written into an empty batch in one transaction
//   import_growth            the time of that import over the time of a 5,000-line one (target at most
//                            12: the import grows with its lines)
//   register_s_500, register_s_5000   the payroll check register of the payroll checking account's
//                            whole year, to page files (preview closed), on the demonstration year
//                            with its 40 employees and their year copied to 520 and 5,000 employees
//   register_growth          register_s_5000 / register_s_500 (target at most 12: close to linear)
//   quarter_s_500, quarter_s_5000   the federal quarter-end report of the demonstration year's fourth
//                            quarter with the FICA report it runs at its end, to page files (previews
//                            closed), on the same two companies
//   quarter_growth           quarter_s_5000 / quarter_s_500 (target at most 12)
//   quarter_vs_scan, register_vs_scan, w2file_vs_scan, state_quarter_vs_scan, w2_vs_scan
//                            each run's time at 5,000 employees over a plain SQLite read of the rows it
//                            reads (quarter_scan_ms ...; targets at most 3)
//   w2_s_500, w2_s_5000      the W-2 run of the demonstration year on the same two companies: Copy A
//                            of every employee on blank paper, the totalling W-2 and the W-3, to page
//                            files (previews closed)
//   w2_growth                w2_s_5000 / w2_s_500 (target at most 12)
//   w2file_s_500, w2file_s_5000   the electronic W-2 file of the demonstration year on the same two
//                            companies: every employee's W-2, their state records, the checks and the
//                            error list (closed), the file written whole
//   w2file_growth            w2file_s_5000 / w2file_s_500 (target at most 12)
//   audit_s_500, audit_s_5000     the workers compensation audit by employee of the demonstration
//                            year's first quarter, to page files (preview closed), on the same two
//                            companies
//   audit_growth             audit_s_5000 / audit_s_500 (target at most 12)
//   union_s_500, union_s_5000   the month-end union detail report of December of the demonstration
//                            year (both unions, grouped by employee, paychecks by period end date),
//                            to page files (preview closed), on the same two companies
//   union_growth             union_s_5000 / union_s_500 (target at most 12)
//   listing_s_5000, listing_s_50000   the full employee listing by name (address, personal data,
//                            earnings and tax, deductions, states; previewed and closed) on companies of
//                            the demonstration year's employees and yearly figures copied to 5,000 and
//                            50,000 employees
//   listing_growth           listing_s_50000 / listing_s_5000 (target at most 12)
//   emails_per_s             direct-deposit vouchers e-mailed per second (wall clock) by the e-mail
//                            run's window, headless, 1,000 queued vouchers each with its own small
//                            PDF, to a real SMTP server on the loopback address (aiosmtpd), each
//                            message logged with a copy of its attachment (no target)
//   earnings_s_500, earnings_s_5000   the earnings report (detail format with deductions and
//                            accruals) of the demonstration year's December on the same two companies,
//                            previewed and closed (processor seconds)
//   earnings_growth          earnings_s_5000 / earnings_s_500 (target at most 12)
//   earnings_rows_per_s      paychecks listed per second by the larger run
//   earnings_vs_scan         the larger run over one plain SQLite read of the same paychecks, their
//                            deduction rows and detail lines (target at most 3)
// The company and the temporary folder (page files) are in /dev/shm when the machine has it.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/bench_figures.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_register.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/email/email.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/listings/listings.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_file.h"
#include "cvnpr/state/state_reports.h"
#include "cvnpr/quarter/quarter_fed.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/audits/audits.h"
#include "cvnpr/yearend/w2_file.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/rt/picture.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "tests/fixtures/smtp_server.h"
#include "tests/fixtures/proof_settings.h"

namespace bench_reports_run {

namespace {

constexpr int kEmployees = 100, kLinesPerEmployee = 50;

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
  testfx::FillTimeProofSettings("All");
  benchCheck(db::add(PRLIM.file()), "setting");
}

// One run of the listing; pdf: also write the PDF. Answers the processor time in milliseconds.
double runListing(const std::string& folder, bool pdf) {
  GLO.PRINTPREVIEW = 1;
  REPORTFILTER = "1";
  cvnpr::GeneratePdfFlag = 0;
  ui::Script s;
  s.on("PRINTPREVIEW").press(pdf ? "?Option2" : "?Close");
  if (pdf) {
    s.file(folder + "/proof.pdf");
    s.answer("View PDF?", "&No");
  }
  const double c0 = benchfig::cpuMs();
  s.run(PrintTimeProof);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty()) {
    std::fprintf(stderr, "bench_reports_run: %s\n", s.failure().c_str());
    std::exit(1);
  }
  return t;
}

// A connection of its own on the company, with the schema's collations.
sqlite3* rawCompany(const std::string& folder, bool write = false) {
  sqlite3* raw = nullptr;
  benchCheck(sqlite3_open_v2((folder + "/company.db").c_str(), &raw,
                             (write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX,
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
  return raw;
}

// The pictures of the listing's line band, by the names of the values they show.
std::vector<std::pair<std::string, std::string>> linePictures() {
  std::string error;
  auto r = report::Report::open("cvnpr$cvnprtim", "PROOF$REPORT", &error);
  benchCheck(r != nullptr, "the listing's template");
  const report::ReportTemplate& t = r->layout();
  const int band = t.findBand("LINE");
  benchCheck(band >= 0, "the listing's line band");
  std::vector<std::pair<std::string, std::string>> out;
  for (int ci : t.bands[static_cast<std::size_t>(band)].controls) {
    const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
    if (!c.use.empty()) out.emplace_back(c.use, c.picture);
  }
  return out;
}

// The same lines and their headers read by one query on a connection of its own; with `pictures`,
// every field the listing prints on a line is also formatted with its picture. Answers the
// processor time in milliseconds.
double plainScan(const std::string& folder, const std::vector<std::pair<std::string, std::string>>* pictures,
                 long long& lines) {
  sqlite3* raw = rawCompany(folder);
  const double c0 = benchfig::cpuMs();
  sqlite3_stmt* st = nullptr;
  const char* sql =
      "SELECT h.\"EmployeeID\", h.\"Type\", d.\"Date\", d.\"RegHours\", d.\"OvtHours\", d.\"PremiumHours\", "
      "d.\"RegRate\", d.\"OvtRate\", d.\"PremiumRate\", d.\"RegEarnings\" + d.\"OvtEarnings\" + d.\"PremiumEarnings\", "
      "d.\"DetailType\", d.\"JobID\", d.\"CostCode\", d.\"FRTable\", d.\"CertID\", d.\"WCID\", d.\"WCEmplrRate\", "
      "d.\"Locality\", d.\"InputOrder\", j.\"JobName\" "
      "FROM \"PRTIMHD\" h JOIN \"PRTIMDET\" d ON d.\"TimesheetID\" = h.\"TimesheetID\" "
      "LEFT JOIN \"JCHEADER\" j ON j.\"JobID\" = d.\"JobID\" "
      "WHERE h.\"BatchID\" = '1' ORDER BY h.\"TimesheetID\", d.\"DetailID\"";
  if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
  benchCheck(st != nullptr, "prepare");
  lines = 0;
  double hours = 0;
  std::size_t shown = 0;
  auto text = [&](int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return std::string(t ? reinterpret_cast<const char*>(t) : "");
  };
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++lines;
    hours += sqlite3_column_double(st, 3);
    if (!pictures) {
      (void)sqlite3_column_text(st, 11);
      continue;
    }
    // The values as the listing prints them: hours and amounts in hundredths, dates as day counts.
    for (const auto& [use, picture] : *pictures) {
      std::string out;
      if (use == "TDQ:Date") out = rt::format(rt::Value(static_cast<long long>(sqlite3_column_int64(st, 2))), picture);
      else if (use == "TDQ:RegHours" || use == "TDQ:OvtHours" || use == "TDQ:PremiumHours" || use == "TDQ:GrossPay") {
        const int col = use == "TDQ:RegHours" ? 3 : use == "TDQ:OvtHours" ? 4 : use == "TDQ:PremiumHours" ? 5 : 9;
        out = rt::format(rt::Value(rt::Decimal::fromRaw(sqlite3_column_int64(st, col), 2)), picture);
      } else if (use == "TDQ:RegRate" || use == "TDQ:OvtRate" || use == "TDQ:PremiumRate" || use == "TDQ:WCEmplrRate") {
        const int col = use == "TDQ:RegRate" ? 6 : use == "TDQ:OvtRate" ? 7 : use == "TDQ:PremiumRate" ? 8 : 16;
        out = rt::format(rt::Value(sqlite3_column_double(st, col)), picture);
      } else if (use == "TDQ:JobAccount") out = rt::format(rt::Value(text(11) + "     " + text(12)), picture);
      else if (use == "TDQ:AccountType") out = rt::format(rt::Value(text(19)), picture);
      else if (use == "TDQ:FrTable") out = rt::format(rt::Value(std::to_string(sqlite3_column_int64(st, 13))), picture);
      else if (use == "TDQ:CertID") out = rt::format(rt::Value(text(14)), picture);
      else if (use == "TDQ:WCID") out = rt::format(rt::Value(text(15)), picture);
      else if (use == "TDQ:Locality") out = rt::format(rt::Value(text(17)), picture);
      else out = rt::format(rt::Value(std::string()), picture);
      shown += out.size();
    }
  }
  sqlite3_finalize(st);
  const double t = benchfig::cpuMs() - c0;
  sqlite3_close(raw);
  if (hours <= 0 || (pictures && shown == 0)) std::fprintf(stderr, "bench_reports_run: the scan read no hours\n");
  return t;
}

// The e-mail run over 1,000 queued vouchers to a loopback server: vouchers per second of wall time.
double emailVouchersPerSecond(const std::string& folder) {
  constexpr int kVouchers = 1000;
  testfx::SmtpServer smtp;
  if (!smtp.ready()) {
    std::fprintf(stderr, "bench_reports_run: no SMTP server: %s\n", smtp.failure().c_str());
    return -1;
  }
  for (db::File* f : {&EML.file(), &IMG.file()}) benchCheck(db::open(*f), "open");
  const std::string ini = folder + "/CVSetup.ini";
  rt::putIni("Email", "Server", "127.0.0.1", ini);
  rt::putIni("Email", "Port", std::to_string(smtp.port()), ini);
  USR.UserID = "ABC";
  benchCheck(db::get(USR.KEYUSERID), "user");
  USR.Email = "payroll@example.com";
  benchCheck(db::put(USR.file()), "user");
  auto& run = cvnpr::PaycheckRun();
  run.EmailQueue.clear();
  const std::string pdf = "%PDF-1.4\n" + std::string(6000, 'v') + "\n%%EOF\n";
  for (int i = 1; i <= kVouchers; ++i) {
    cvnpr::EmailQueueRow q;
    q.EQOK = 1;
    q.EQEMPLOYEEID = static_cast<unsigned long>(i);
    q.EQEMPLOYEENAME = "Employee " + std::to_string(i);
    q.EQFIRSTNAME = "Employee";
    q.EQADDRESS = "e" + std::to_string(i) + "@example.com";
    q.EQPROBLEM = "Valid";
    q.EQPASSWORD = 1;
    q.EQPDFFILENAME = folder + "/Voucher #" + std::to_string(i) + ".pdf";
    benchCheck(rt::writeFileAtomic(q.EQPDFFILENAME, pdf), "voucher file");
    run.EmailQueue.push_back(q);
  }
  DECIMALVARIABLE = 0;
  REPORTFILTER = "Paychecks";
  ui::Script s;
  s.timeout(std::chrono::seconds(600));
  s.on("EmailVouchers").press("Send Email");
  s.answer("Email Sending", "OK");
  s.on("EmailVouchers").press("Close");
  const auto t0 = std::chrono::steady_clock::now();
  s.run([] { cvnpr::EmailVouchers(); });
  const double ms = benchfig::wallMs(t0);
  const std::size_t received = smtp.waitForMessages(kVouchers).size();
  if (!s.ok() || received != static_cast<std::size_t>(kVouchers) ||
      db::records(EML.file()) != static_cast<std::uint64_t>(kVouchers)) {
    std::fprintf(stderr, "bench_reports_run: the e-mail run failed: %s (%zu received)\n", s.failure().c_str(), received);
    return -1;
  }
  run.EmailQueue.clear();
  return kVouchers / (ms / 1000.0);
}

// A time clock file of `lines` lines for the company's employees imported into a new empty batch:
// processor milliseconds of the parse and the write.
double timesheetImportMs(const std::string& folder, int lines, std::uint16_t batch) {
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 40);
  for (int i = 0; i < lines; ++i)
    // dated within the week ending on the batch's period end (the import refuses other dates)
    text += std::to_string(i % kEmployees + 1) + ",03/" + std::to_string(i % 7 + 22) + "/2026," +
            std::to_string(i % 9 + 1) + ".50,\"Line " + std::to_string(i) + "\"\n";
  const std::string file = folder + "/clock.csv";
  benchCheck(rt::writeFileAtomic(file, text), "clock file");
  db::clear(PRB.file());
  PRB.BatchID = batch;
  benchCheck(db::add(PRB.file()), "import batch");
  cvnpr::exchange::TimesheetImportDefinition def;
  def.file = file;
  def.dateFormat = "MM/DD/YYYY";
  def.fields = cvnpr::exchange::LoadFieldList("E00D00R00500");
  const double t0 = benchfig::cpuMs();
  cvnpr::exchange::TimesheetParseResult parsed;
  cvnpr::exchange::ParseTimesheetImport(def, parsed, cvnpr::ErrQ());
  std::string failure;
  benchCheck(cvnpr::ErrQ().Records() == 0 && static_cast<int>(parsed.records.size()) == lines, "import parse");
  if (!cvnpr::exchange::WriteImportedTimesheets(parsed.records, batch, rt::date(3, 28, 2026), parsed, failure)) {
    std::fprintf(stderr, "bench_reports_run: import write failed: %s\n", failure.c_str());
    std::exit(1);
  }
  return benchfig::cpuMs() - t0;
}

// The demonstration year in a company of its own, its employees and their transactions, deduction and
// detail lines copied until the company has `employees` employees (whole copies of the year's 40).
// Answers the number of employees.
int registerCompany(const std::string& folder, int employees) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "register company");
  db::Database::setCurrent(db);
  std::string error;
  if (!cvnpr::FillDemoYear({}, error)) {
    std::fprintf(stderr, "bench_reports_run: the demonstration year: %s\n", error.c_str());
    std::exit(1);
  }
  {  // the runs sign on as ABC, who needs the right to see wages here too
    const bool opened = !USR.file().isOpen() && db::open(USR.file());
    db::clear(USR.file());
    USR.UserID = "ABC";
    cvnpr::GrantEveryRight();
    benchCheck(db::add(USR.file()), "register user");
    if (opened) db::close(USR.file());
  }
  db::Database::setCurrent(nullptr);
  db.reset();
  sqlite3* raw = rawCompany(folder, true);
  auto columns = [raw](const char* table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, (std::string("PRAGMA table_info(") + table + ")").c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return out;
  };
  auto exec = [raw](const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
      std::fprintf(stderr, "bench_reports_run: %s: %s\n", sql.substr(0, 80).c_str(), msg ? msg : "");
      std::exit(1);
    }
  };
  // copy k: employee numbers + 100 k, ids + k times a step past the largest
  const struct {
    const char* table;
    std::vector<std::pair<std::string, long long>> shifted;
  } tables[] = {{"PREMP", {{"EmployeeID", 100}}},
                {"PRTRANS", {{"EmployeeID", 100}, {"TransID", 1000000}}},
                {"PRTDED", {{"EmployeeID", 100}, {"TransID", 1000000}, {"RecordID", 10000000}}},
                {"PRDETAIL", {{"EmployeeID", 100}, {"TransID", 1000000}, {"RecordID", 10000000}}},
                // the year's figures, deductions and the employees' states and localities (the quarter, state and W-2 runs)
                {"PRPRIOR", {{"EmployeeID", 100}, {"RecordID", 10000000}}},
                {"PRPRIORS", {{"EmployeeID", 100}, {"RecordID", 10000000}}},
                {"PRPRIORL", {{"EmployeeID", 100}, {"RecordID", 10000000}}},
                {"PRPRIORD", {{"EmployeeID", 100}, {"RecordID", 10000000}}},
                {"PRPRIORPROG", {{"EmployeeID", 100}}},
                {"PREMPS", {{"EmployeeID", 100}, {"RecordID", 10000000}}},
                {"PREMPL", {{"EmployeeID", 100}, {"RecordID", 10000000}}},
                {"PREMPD", {{"EmployeeID", 100}, {"RecordID", 10000000}, {"Priority", 10000000}}},
                // the union transactions of the paychecks (the union report)
                {"PRUNTRAN", {{"EmployeeID", 100}, {"TransID", 1000000}, {"RecordID", 10000000}}}};
  const int copies = std::max(1, employees / 40);
  exec("BEGIN");
  for (int k = 1; k < copies; ++k)
    for (const auto& t : tables) {
      std::string names, values;
      for (const std::string& c : columns(t.table)) {
        if (c.rfind("_", 0) == 0) continue;   // the store's own columns (row position, version)
        std::string v = "\"" + c + "\"";
        for (const auto& [field, step] : t.shifted)
          if (c == field) v += " + " + std::to_string(step * k);
        names += (names.empty() ? "" : ", ") + ("\"" + c + "\"");
        values += (values.empty() ? "" : ", ") + v;
      }
      exec(std::string("INSERT INTO ") + t.table + " (" + names + ") SELECT " + values + " FROM " + t.table +
           " WHERE \"EmployeeID\" < 100");
    }
  exec("COMMIT");
  sqlite3_close(raw);
  return copies * 40;
}

// One register of the year on the company in `folder`: processor milliseconds.
double runRegister(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "register company");
  db::Database::setCurrent(db);
  fw::access(GLL.file()).Open();
  fw::access(SYS.file()).Open();
  db::set(SYS.file());
  benchCheck(db::next(SYS.file()), "company record");
  db::empty(GLL.file());
  db::clear(GLL.file());
  GLL.LimitID = 1;
  GLL.REPORT = cvnpr::kCheckRegisterReport;
  GLL.AccountFrom = SYS.PRChecking;
  benchCheck(db::add(GLL.file()), "register setting");
  fw::access(SYS.file()).Close();
  fw::access(GLL.file()).Close();
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  REPORTFILTER = "1";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(PrintPRCkRegister);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty() || !s.messages().empty()) {
    std::fprintf(stderr, "bench_reports_run: the register: %s\n", s.failure().c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

// The state quarter of the year on the company in `folder`: the standard state quarter-end report of
// the fourth quarter for every state with its counts (previewed and closed), then the quarter's wage
// file of each of the year's states with a file layout, built whole (nothing written to disk).
// Processor milliseconds of the report and of the files.
struct StateQuarterTimes {
  double report = 0, files = 0;
};
StateQuarterTimes runStateQuarter(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "state company");
  db::Database::setCurrent(db);
  EXECPR = 1;
  StateQuarterTimes times;
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  benchCheck(db::primeAutoNumber(PRLIM.KEYLIMITID), "state setting");
  PRLIM.Report = cvnpr::kQuarterEndReport, PRLIM.ReportTitle = "Bench", PRLIM.StateFederal = "S", PRLIM.ReportType = "1";
  PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear), PRLIM.Quarter = 4, PRLIM.PrintOrder = "N";
  PRLIM.Orientation = "P", PRLIM.NonTaxDeductions = 12, PRLIM.OtherIncome = 1;
  benchCheck(db::add(PRLIM.file()), "state setting");
  REPORTFILTER = std::to_string(static_cast<unsigned long>(PRLIM.LimitID));
  fw::access(PRLIM.file()).Close();
  PDFFILENAME = DATAPATH.clip() + "\\State Quarter End Report.pdf";
  cvnpr::QuarterEnd().DAYOFMONTHPROMPT = cvnpr::CountDayLabel(12);
  GLO.PRINTPREVIEW = 1;
  {
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Close");
    const double c0 = benchfig::cpuMs();
    s.run(PrintStateEndofQuarter);
    times.report = benchfig::cpuMs() - c0;
    if (!s.failure().empty() || !s.messages().empty()) {
      std::fprintf(stderr, "bench_reports_run: the state report: %s\n", s.failure().c_str());
      std::exit(1);
    }
  }
  cvnpr::StateFileValues v;
  v.contactName = "BENCH";
  v.stateAccountNumber = "123456";
  const double c0 = benchfig::cpuMs();
  long employees = 0;
  for (const char* state : {"FL", "MA", "OK"}) {
    db::clear(PRLIM.file());
    PRLIM.Report = cvnpr::kQuarterEndReport, PRLIM.StateFederal = "S", PRLIM.StateID = state;
    PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear), PRLIM.Quarter = 4, PRLIM.NonTaxDeductions = 12;
    const cvnpr::StateWageFile f = std::string(state) == "FL" ? cvnpr::WriteFloridaUnemploymentFile(v)
                                   : std::string(state) == "MA" ? cvnpr::WriteMassachusettsWageFile(v)
                                                                : cvnpr::WriteOklahomaUnemploymentFile(v);
    benchCheck(f.stop.empty() && f.employees > 0, "state wage file");
    employees += f.employees;
  }
  times.files = benchfig::cpuMs() - c0;
  benchCheck(employees > 0, "state employees");
  db::Database::setCurrent(nullptr);
  return times;
}

// One federal quarter-end report of the demonstration year's fourth quarter on the company in
// `folder`, with the FICA report it runs at its end (both previews closed): processor milliseconds.
double runQuarter(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "quarter company");
  db::Database::setCurrent(db);
  std::string error;
  const std::function<void()> print = cvnpr::SmokeFedEndOfQuarter({}, error);
  if (!print) {
    std::fprintf(stderr, "bench_reports_run: the quarter-end setting: %s\n", error.c_str());
    std::exit(1);
  }
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  RXQUEUE.free();
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(print);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty() || !s.messages().empty() || s.stepsLeft() != 0) {
    std::fprintf(stderr, "bench_reports_run: the quarter-end report: %s%s\n", s.failure().c_str(),
                 s.messages().empty() ? "" : s.messages().front().text.c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

// One month-end union detail report of December on the company in `folder`: processor milliseconds.
double runUnion(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "union company");
  db::Database::setCurrent(db);
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  benchCheck(db::primeAutoNumber(PRLIM.KEYLIMITID), "union setting");
  PRLIM.Report = cvnpr::kUnionMonthEndReport;
  PRLIM.ReportTitle = "Bench";
  PRLIM.ReportType = "D";
  PRLIM.PrintOrder = "E";
  PRLIM.ReportBasedOn = "N";
  PRLIM.SelectedDates = 1;
  PRLIM.Groups = "Period End Date";
  PRLIM.DateFrom = rt::date(12, 1, cvnpr::kDemoYear);
  PRLIM.DateTo = rt::date(12, 31, cvnpr::kDemoYear);
  benchCheck(db::add(PRLIM.file()), "union setting");
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  fw::access(PRLIM.file()).Close();
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(PRINTPRUNIONSERVER);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty() || !s.messages().empty()) {
    std::fprintf(stderr, "bench_reports_run: the union report: %s%s\n", s.failure().c_str(),
                 s.messages().empty() ? "" : s.messages().front().text.c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

// One W-2 run of the year on the company in `folder`: Copy A on blank paper for every employee with his
// localities' lines, the totalling W-2 and the W-3, to page files (previews closed): processor
// milliseconds.
double runW2(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "W-2 company");
  db::Database::setCurrent(db);
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  benchCheck(db::primeAutoNumber(PRLIM.KEYLIMITID), "W-2 setting");
  PRLIM.Report = cvnpr::kW2Report;
  PRLIM.ReportTitle = "Bench";
  PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  PRLIM.LocalTax = 1;   // the localities' lines, as a new setting of a company with localities has them
  PRLIM.ReportType = "A";
  PRLIM.StateFederal = "N";
  PRLIM.ReportBasedOn = "A";
  PRLIM.Orientation = "R";
  PRLIM.PrintOrder = "N";
  PRLIM.NonTaxDeductions = 1;
  PRLIM.JobTo = "Normal";
  benchCheck(db::add(PRLIM.file()), "W-2 setting");
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  fw::access(PRLIM.file()).Close();
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  ui::Script s;
  // the demonstration year has no third state line and more than one state (no W-3 message)
  s.answer("W-2 Printing for IRS", 1);
  s.on("PRINTPREVIEW").press("?Close");
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(PrintW2Server);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty()) {
    std::fprintf(stderr, "bench_reports_run: the W-2 run: %s\n", s.failure().c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

// One electronic W-2 file of the year on the company in `folder`, with its state records, written
// into its "files" folder: processor milliseconds. The file is checked to hold an RW record per
// W-2 of the demonstration year's employees.
double runW2File(const std::string& folder, int employees) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "W-2 file company");
  db::Database::setCurrent(db);
  const std::string files = folder + "/files";
  std::error_code ec;
  std::filesystem::remove_all(files, ec);
  std::filesystem::create_directories(files, ec);
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  benchCheck(db::primeAutoNumber(PRLIM.KEYLIMITID), "W-2 file setting");
  PRLIM.Report = cvnpr::kW2Report;
  PRLIM.ReportTitle = "Bench file";
  PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  PRLIM.W2Filename = files + "^W2REPORT.txt";
  PRLIM.IncludeOther = 1;
  PRLIM.NonTaxDeductions = 1;
  PRLIM.Orientation = "R";
  PRLIM.PrintOrder = "N";
  PRLIM.EFilePIN = "AB12CD34";
  PRLIM.FieldList = "payroll@demo.example";
  benchCheck(db::add(PRLIM.file()), "W-2 file setting");
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  fw::access(PRLIM.file()).Close();
  EXECPR = 1;
  rt::RecordingLauncher viewer;   // the finished file is not opened
  rt::Launcher* was = rt::setLauncher(&viewer);
  ui::Script s;
  // the demonstration year's checks list a few warnings; the file is written all the same
  s.on("BrowseW2Errors").press("?Close");
  s.answer("Question", "&Yes");
  const double c0 = benchfig::cpuMs();
  s.run([] { PrintW2Mag(); });
  const double t = benchfig::cpuMs() - c0;
  rt::setLauncher(was);
  std::string text;
  const bool written = rt::readFile(files + "/W2REPORT.txt", text);
  long rw = 0;
  for (std::size_t at = 0; written && at + 2 <= text.size(); at += 514) rw += text.compare(at, 2, "RW") == 0;
  if (!s.failure().empty() || !written || rw < employees / 2) {
    std::fprintf(stderr, "bench_reports_run: the electronic W-2 file: %s (%ld RW records)\n", s.failure().c_str(), rw);
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

}  // namespace

// ---- the employee listing ---------------------------------------------------------------------------

// The demonstration year's employees with their yearly figures, deductions, states and localities
// (no transactions: the listing reads none) copied until the company has `employees` employees.
int listingCompany(const std::string& folder, int employees) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "listing company");
  db::Database::setCurrent(db);
  std::string error;
  if (!cvnpr::FillDemoYear({}, error)) {
    std::fprintf(stderr, "bench_reports_run: the demonstration year: %s\n", error.c_str());
    std::exit(1);
  }
  {
    const bool opened = !USR.file().isOpen() && db::open(USR.file());
    db::clear(USR.file());
    USR.UserID = "ABC";
    cvnpr::GrantEveryRight();
    benchCheck(db::add(USR.file()), "listing user");
    if (opened) db::close(USR.file());
  }
  db::Database::setCurrent(nullptr);
  db.reset();
  sqlite3* raw = rawCompany(folder, true);
  auto scalar = [raw](const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    long long v = 0;
    if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
  };
  auto columns = [raw](const char* table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, (std::string("PRAGMA table_info(") + table + ")").c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return out;
  };
  auto exec = [raw](const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
      std::fprintf(stderr, "bench_reports_run: %s: %s\n", sql.substr(0, 80).c_str(), msg ? msg : "");
      std::exit(1);
    }
  };
  const long long base = scalar("SELECT MAX(\"EmployeeID\") FROM PREMP");
  benchCheck(base > 0 && base * (employees / base) < 65536, "listing employee numbers");
  const struct {
    const char* table;
    std::vector<std::string> shifted;   // besides EmployeeID: numbers kept unique by a step of their own
  } tables[] = {{"PREMP", {}},
                {"PRPRIOR", {"RecordID"}},
                {"PRPRIORS", {"RecordID"}},
                {"PRPRIORL", {"RecordID"}},
                {"PRPRIORD", {"RecordID"}},
                {"PREMPS", {"RecordID"}},
                {"PREMPL", {"RecordID"}},
                {"PREMPD", {"RecordID", "Priority"}}};
  const int copies = std::max(1, static_cast<int>(employees / base));
  exec("BEGIN");
  for (const auto& t : tables) {
    std::vector<std::pair<std::string, long long>> steps{{"EmployeeID", base}};
    for (const std::string& f : t.shifted)
      steps.emplace_back(f, scalar(std::string("SELECT MAX(\"") + f + "\") FROM " + t.table) + 1);
    for (int k = 1; k < copies; ++k) {
      std::string names, values;
      for (const std::string& c : columns(t.table)) {
        if (c.rfind("_", 0) == 0) continue;
        std::string v = "\"" + c + "\"";
        for (const auto& [field, step] : steps)
          if (c == field) v += " + " + std::to_string(step * k);
        names += (names.empty() ? "" : ", ") + ("\"" + c + "\"");
        values += (values.empty() ? "" : ", ") + v;
      }
      exec(std::string("INSERT INTO ") + t.table + " (" + names + ") SELECT " + values + " FROM " + t.table +
           " WHERE \"EmployeeID\" <= " + std::to_string(base));
    }
  }
  exec("COMMIT");
  sqlite3_close(raw);
  return copies * static_cast<int>(base);
}

// The full listing by name on the company in `folder`, previewed and closed: processor milliseconds.
double runEmployeeListing(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "listing company");
  db::Database::setCurrent(db);
  std::string error;
  const std::function<void()> print = cvnpr::SmokeEmployeeListing("full", error);
  if (!print) {
    std::fprintf(stderr, "bench_reports_run: the listing setting: %s\n", error.c_str());
    std::exit(1);
  }
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  EXPORTME = 0;
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(print);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty() || !s.messages().empty()) {
    std::fprintf(stderr, "bench_reports_run: the listing: %s\n", s.failure().c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

// ---- the earnings report (a block of its own)

// The earnings report of December on the company in `folder`: processor milliseconds; `checks` the
// paychecks of December.
double runEarnings(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "earnings company");
  db::Database::setCurrent(db);
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  benchCheck(db::primeAutoNumber(PRLIM.KEYLIMITID), "earnings setting");
  PRLIM.Report = cvnpr::kEarningsReport, PRLIM.ReportTitle = "Bench", PRLIM.LabelFormat = "D";
  PRLIM.PaidEarnings = PRLIM.UnpaidEarnings = 1, PRLIM.PrintInactive = 1, PRLIM.PrintOrder = "N";
  PRLIM.SelectedCheckDates = 1;
  PRLIM.CheckDateFrom = rt::date(12, 1, cvnpr::kDemoYear), PRLIM.CheckDateTo = rt::date(12, 31, cvnpr::kDemoYear);
  PRLIM.IncludeOther = PRLIM.IncludeDeductionSummary = 1, PRLIM.Orientation = "P";
  benchCheck(db::add(PRLIM.file()), "earnings setting");
  DECIMALVARIABLE = rt::Decimal(static_cast<long>(PRLIM.LimitID));
  fw::access(PRLIM.file()).Close();
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(PrintPREarnings);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty() || !s.messages().empty()) {
    std::fprintf(stderr, "bench_reports_run: the earnings report: %s\n", s.failure().c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

// The rows the earnings report of December reads, read by plain queries on a connection of its own:
// processor milliseconds; `checks` the paychecks read.
double earningsScan(const std::string& folder, long long& checks) {
  sqlite3* raw = rawCompany(folder);
  const long from = rt::date(12, 1, cvnpr::kDemoYear), to = rt::date(12, 31, cvnpr::kDemoYear);
  const double c0 = benchfig::cpuMs();
  const char* const paychecks =
      "SELECT e.\"EmployeeID\", e.\"FullName\", t.\"TransID\", t.\"CheckNo\", t.\"CheckDate\", t.\"PeriodEndDate\", "
      "t.\"RegHours\", t.\"OvtHours\", t.\"PremiumHours\", t.\"RegEarnings\", t.\"OvtEarnings\", "
      "t.\"PremiumEarnings\", t.\"GrossPay\", t.\"NonTaxPay\", t.\"Federal\", t.\"State\", t.\"SSWithheld\", "
      "t.\"MCWithheld\", t.\"Local\", t.\"SDIWithheld\", t.\"NetPay\", t.\"SSAccrued\", t.\"MCAccrued\", "
      "t.\"WCAccrued\", t.\"LiabAccrued\", t.\"FedUnemp\", t.\"StateUnempAccr\" "
      "FROM \"PREMP\" e JOIN \"PRTRANS\" t ON t.\"EmployeeID\" = e.\"EmployeeID\" "
      "WHERE t.\"CheckDate\" BETWEEN ?1 AND ?2 ORDER BY e.\"EmployeeID\", t.\"TransID\" DESC";
  const char* const deductions =
      "SELECT d.\"TransID\", d.\"DedNumber\", d.\"Amount\", p.\"Description\" FROM \"PRTRANS\" t "
      "JOIN \"PRTDED\" d ON d.\"TransID\" = t.\"TransID\" LEFT JOIN \"PRDED\" p ON p.\"DedNumber\" = d.\"DedNumber\" "
      "WHERE t.\"CheckDate\" BETWEEN ?1 AND ?2";
  const char* const lines =
      "SELECT l.\"TransID\", l.\"WCEmple\", l.\"AddWCEmple\", l.\"StateUnempWith\", l.\"LBEmple\" FROM \"PRTRANS\" t "
      "JOIN \"PRDETAIL\" l ON l.\"TransID\" = t.\"TransID\" WHERE t.\"CheckDate\" BETWEEN ?1 AND ?2";
  const char* const queries[] = {paychecks, deductions, lines};
  checks = 0;
  long long sum = 0;
  for (int q = 0; q < 3; ++q) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, queries[q], -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
    benchCheck(st != nullptr, "earnings scan");
    sqlite3_bind_int64(st, 1, from);
    sqlite3_bind_int64(st, 2, to);
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (q == 0) ++checks;
      for (int c = 0; c < sqlite3_column_count(st); ++c) sum += sqlite3_column_int64(st, c);
    }
    sqlite3_finalize(st);
  }
  const double t = benchfig::cpuMs() - c0;
  sqlite3_close(raw);
  if (checks == 0 || sum == 0) std::fprintf(stderr, "bench_reports_run: the earnings scan read nothing\n");
  return t;
}

// Plain reads of the rows a report reads, on a connection of its own: each query's rows stepped
// through and every column decoded. Processor milliseconds of the queries (the connection's opening
// and the statements' preparing not counted twice: each statement is prepared once per call).
double plainReads(const std::string& folder, const std::vector<std::string>& queries) {
  sqlite3* raw = rawCompany(folder);
  const long long year = cvnpr::kDemoYear;
  const long long from = rt::date(1, 1, cvnpr::kDemoYear), to = rt::date(12, 31, cvnpr::kDemoYear);
  const long long q4 = rt::date(10, 1, cvnpr::kDemoYear);
  const double c0 = benchfig::cpuMs();
  long long rows = 0, sum = 0;
  for (const std::string& q : queries) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, q.c_str(), -1, &st, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "bench_reports_run: %s: %s\n", q.substr(0, 60).c_str(), sqlite3_errmsg(raw));
    benchCheck(st != nullptr, "plain read");
    // ?1 the year, ?2 and ?3 its first and last days, ?4 the first day of its fourth quarter
    for (int k = 1; k <= sqlite3_bind_parameter_count(st); ++k)
      sqlite3_bind_int64(st, k, k == 1 ? year : k == 2 ? from : k == 3 ? to : q4);
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++rows;
      for (int c = 0; c < sqlite3_column_count(st); ++c) sum += sqlite3_column_int64(st, c);
    }
    sqlite3_finalize(st);
  }
  const double t = benchfig::cpuMs() - c0;
  sqlite3_close(raw);
  if (rows == 0 || sum == 0) std::fprintf(stderr, "bench_reports_run: a plain read read nothing\n");
  return t;
}

// The rows each report reads, as plain queries.
const std::vector<std::string>& employeeYearReads() {
  // the employees, their yearly figures and deductions, their states and localities with their
  // yearly figures, the deduction, state and locality definitions
  static const std::vector<std::string> q = {
      "SELECT * FROM \"PREMP\" ORDER BY \"LastName\", \"FirstName\"",
      "SELECT * FROM \"PRPRIOR\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\"",
      "SELECT * FROM \"PRPRIORD\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"DedNumber\"",
      "SELECT * FROM \"PREMPS\" ORDER BY \"EmployeeID\"",
      "SELECT * FROM \"PREMPL\" ORDER BY \"EmployeeID\"",
      "SELECT * FROM \"PRPRIORS\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"StateID\"",
      "SELECT * FROM \"PRPRIORL\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"LocalityID\"",
      "SELECT * FROM \"PRPRIORPROG\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"StateID\", \"Code\"",
      "SELECT * FROM \"PRDED\"", "SELECT * FROM \"PRSTATE\"", "SELECT * FROM \"PRLOCAL\"", "SELECT * FROM \"PRSTPROG\""};
  return q;
}
std::vector<std::string> w2FileReads() {
  // the W-2 forms' rows, and the year's paid paychecks the file's overtime check (box 12 code TT) sums
  std::vector<std::string> q = employeeYearReads();
  q.push_back("SELECT \"Paid\", \"EmployeeID\", \"CheckDate\", \"OvtEarnings\" FROM \"PRTRANS\" "
              "WHERE \"Paid\" = 1 AND \"CheckDate\" BETWEEN ?2 AND ?3");
  return q;
}
std::vector<std::string> quarterReads() {
  // the federal report: the employees, their yearly figures and deductions, the year's paid
  // paychecks and their lines (its FUTA figures run from the year's first period to the quarter's
  // last, so the fourth quarter's report reads the whole year's lines); the FICA report: the same
  // employees' figures again
  return {"SELECT * FROM \"PREMP\" ORDER BY \"LastName\", \"FirstName\"",
          "SELECT * FROM \"PRPRIOR\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\"",
          "SELECT \"EmployeeID\", \"DedNumber\" FROM \"PREMPD\" ORDER BY \"EmployeeID\"",
          "SELECT * FROM \"PRPRIORD\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"DedNumber\"",
          "SELECT * FROM \"PRDED\"",
          "SELECT \"CheckDate\", \"EmployeeID\", \"FPPaid\", \"FUTAWages\", \"FedUnemp\", \"FedWages\", \"Federal\", "
          "\"GrossPay\", \"NonTaxPay\", \"OvtHours\", \"PeriodEndDate\", \"PremiumHours\", \"RegHours\", \"ReportedTips\", "
          "\"SSTips\", \"TransID\" FROM \"PRTRANS\" WHERE \"Paid\" = 1 AND \"CheckDate\" BETWEEN ?2 AND ?3",
          "SELECT l.\"RecordID\", l.\"TransID\", l.\"RecordType\", l.\"Amount\", l.\"FUTAWages\", l.\"FedUnempAccr\", "
          "l.\"UnempState\" FROM \"PRTRANS\" t JOIN \"PRDETAIL\" l ON l.\"TransID\" = t.\"TransID\" "
          "WHERE t.\"Paid\" = 1 AND t.\"CheckDate\" BETWEEN ?2 AND ?3 ORDER BY l.\"TransID\", l.\"RecordID\""};
}
std::vector<std::string> registerReads() {
  // every paycheck whole in id order, the employee withholdings of their lines, their deductions and
  // the employees' names
  return {"SELECT * FROM \"PRTRANS\" ORDER BY \"TransID\"",
          "SELECT \"TransID\", \"WCEmple\", \"AddWCEmple\", \"StateUnempWith\", \"LBEmple\", \"SDIWithheld\" "
          "FROM \"PRDETAIL\" ORDER BY \"TransID\"",
          "SELECT \"TransID\", \"DedNumber\", \"Amount\" FROM \"PRTDED\" ORDER BY \"TransID\"",
          "SELECT \"EmployeeID\", \"FullName\", \"SSN\", \"Executive\" FROM \"PREMP\" ORDER BY \"EmployeeID\"",
          "SELECT * FROM \"PRDED\""};
}
std::vector<std::string> stateQuarterReads() {
  // the report of every state: the employees' states, their yearly state figures, the employees,
  // their deductions' yearly figures, the quarter's paid paychecks (the counts) and their lines'
  // states; then the three wage files: the same rows of their states
  std::vector<std::string> q = {
      "SELECT * FROM \"PRSTATE\"", "SELECT * FROM \"PRDED\"",
      "SELECT * FROM \"PREMPS\" ORDER BY \"StateID\", \"EmployeeID\"",
      "SELECT * FROM \"PRPRIORS\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"StateID\"",
      "SELECT * FROM \"PREMP\" ORDER BY \"EmployeeID\"",
      "SELECT \"EmployeeID\", \"DedNumber\" FROM \"PREMPD\" ORDER BY \"EmployeeID\"",
      "SELECT * FROM \"PRPRIORD\" WHERE \"EarningsYear\" = ?1 ORDER BY \"EmployeeID\", \"DedNumber\"",
      "SELECT \"EmployeeID\", \"FPPaid\", \"PeriodEndDate\", \"TransID\" FROM \"PRTRANS\" "
      "WHERE \"Paid\" = 1 AND \"CheckDate\" BETWEEN ?4 AND ?3 ORDER BY \"EmployeeID\"",
      "SELECT l.\"TransID\", l.\"State\" FROM \"PRTRANS\" t JOIN \"PRDETAIL\" l ON l.\"TransID\" = t.\"TransID\" "
      "WHERE t.\"Paid\" = 1 AND t.\"CheckDate\" BETWEEN ?4 AND ?3 ORDER BY l.\"TransID\""};
  for (const char* s : {"FL", "MA", "OK"}) {
    const std::string state = std::string("'") + s + "'";
    q.push_back("SELECT e.*, p.* FROM \"PREMPS\" s JOIN \"PRPRIORS\" p ON p.\"EmployeeID\" = s.\"EmployeeID\" AND "
                "p.\"StateID\" = s.\"StateID\" AND p.\"EarningsYear\" = ?1 JOIN \"PREMP\" e ON e.\"EmployeeID\" = "
                "s.\"EmployeeID\" WHERE s.\"StateID\" = " + state + " ORDER BY s.\"EmployeeID\"");
    q.push_back("SELECT t.\"EmployeeID\", t.\"FPPaid\", t.\"PeriodEndDate\", l.\"State\" FROM \"PRTRANS\" t JOIN "
                "\"PRDETAIL\" l ON l.\"TransID\" = t.\"TransID\" WHERE t.\"Paid\" = 1 AND t.\"CheckDate\" BETWEEN ?4 AND ?3 "
                "AND l.\"State\" = " + state);
  }
  return q;
}

// One workers compensation audit by employee of the year's first quarter on the company in `folder`,
// to page files (preview closed): processor milliseconds.
double runAudit(const std::string& folder) {
  auto db = db::Database::open(folder, data::companyDictionary());
  benchCheck(db != nullptr, "audit company");
  db::Database::setCurrent(db);
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  benchCheck(db::primeAutoNumber(PRLIM.KEYLIMITID), "audit setting");
  PRLIM.Report = "WC Audit";
  PRLIM.ReportTitle = "Bench";
  PRLIM.WCReportType = 2;
  PRLIM.Quarter = 1;
  PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = PRLIM.Burden = 1;
  PRLIM.SelectedDates = 1;
  PRLIM.DateFrom = rt::date(1, 1, cvnpr::kDemoYear);
  PRLIM.DateTo = rt::date(3, 31, cvnpr::kDemoYear);
  PRLIM.Orientation = "P";
  benchCheck(db::add(PRLIM.file()), "audit setting");
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  fw::access(PRLIM.file()).Close();
  GLO.PRINTPREVIEW = 1;
  EXECPR = 1;
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  const double c0 = benchfig::cpuMs();
  s.run(PRINTWCSERVER);
  const double t = benchfig::cpuMs() - c0;
  if (!s.failure().empty()) {
    std::fprintf(stderr, "bench_reports_run: the audit by employee: %s\n", s.failure().c_str());
    std::exit(1);
  }
  db::Database::setCurrent(nullptr);
  return t;
}

int run(int argc, char** argv) {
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

  if (argc > 1 && std::string(argv[1]) == "audit") {
    // The audit by employee alone on 520 and 5,000 employees.
    const std::string small = folder + "/year500", large = folder + "/year5000";
    std::filesystem::create_directories(small, ec);
    std::filesystem::create_directories(large, ec);
    cvnpr::UseReportKit();
    std::thread([&] {
      registerCompany(small, 520);
      registerCompany(large, 5000);
      const double a = runAudit(small) / 1000.0, b = runAudit(large) / 1000.0;
      std::printf("audit_s_500 %.2f\naudit_s_5000 %.2f\naudit_growth %.2f\n", a, b, a > 0 ? b / a : -1.0);
    }).join();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "earnings") {
    // The earnings report alone and the plain read of its rows (on 5,000 employees, or as many as the
    // second argument says), for a profiler.
    const int employees = argc > 2 ? std::atoi(argv[2]) : 5000;
    const std::string company = folder + "/year";
    std::filesystem::create_directories(company, ec);
    cvnpr::UseReportKit();
    std::thread([&] {
      const int n = registerCompany(company, employees);
      long long checks = 0;
      // three of each, taken in turns (a shared machine's load moves single runs), and their medians
      std::vector<double> reports, scans;
      for (int i = 0; i < 3; ++i) {
        reports.push_back(runEarnings(company));
        scans.push_back(earningsScan(company, checks));
        std::fprintf(stderr, "earnings run %d: report %.0f ms, scan %.0f ms\n", i + 1, reports.back(), scans.back());
      }
      const double report = benchfig::median(reports), scan = benchfig::median(scans);
      std::printf("earnings_s_%d %.2f\nearnings_scan_ms %.1f\nearnings_checks %lld\nearnings_vs_scan %.2f\n", n,
                  report / 1000.0, scan, checks, report / scan);
    }).join();
    // the company is in memory (/dev/shm): leave none behind
    db::Database::setCurrent(nullptr);
    db.reset();
    std::filesystem::remove_all(folder, ec);
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "union") {
    // The union report alone (on 5,000 employees, or as many as the second argument says), for a
    // profiler.
    const int employees = argc > 2 ? std::atoi(argv[2]) : 5000;
    const std::string company = folder + "/year";
    std::filesystem::create_directories(company, ec);
    cvnpr::UseReportKit();
    std::thread([&] {
      const int n = registerCompany(company, employees);
      std::printf("union_s_%d %.2f\n", n, runUnion(company) / 1000.0);
    }).join();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "listing") {
    // The full employee listing alone (on 5,000 employees, or as many as the second argument says).
    const int employees = argc > 2 ? std::atoi(argv[2]) : 5000;
    const std::string company = folder + "/listing";
    std::filesystem::create_directories(company, ec);
    cvnpr::UseReportKit();
    std::thread([&] {
      const int n = listingCompany(company, employees);
      std::printf("listing_s_%d %.2f\n", n, runEmployeeListing(company) / 1000.0);
    }).join();
    db::Database::setCurrent(nullptr);
    db.reset();
    std::filesystem::remove_all(folder, ec);
    return 0;
  }
  if (argc > 1 && (std::string(argv[1]) == "quarter" || std::string(argv[1]) == "register" ||
                   std::string(argv[1]) == "w2" || std::string(argv[1]) == "w2file" || std::string(argv[1]) == "state")) {
    // One of the five reports alone (on 5,000 employees, or as many as the second argument says) and
    // the plain read of its rows, for a profiler; a third argument "noscan" leaves out the plain read.
    const std::string which = argv[1];
    const int employees = argc > 2 ? std::atoi(argv[2]) : 5000;
    const bool scan = !(argc > 3 && std::string(argv[3]) == "noscan");
    const std::string company = folder + "/year";
    std::filesystem::create_directories(company, ec);
    cvnpr::UseReportKit();
    std::thread([&] {
      const int n = registerCompany(company, employees);
      double t = 0;
      std::vector<std::string> reads;
      if (which == "quarter") t = runQuarter(company), reads = quarterReads();
      if (which == "register") t = runRegister(company), reads = registerReads();
      if (which == "w2") t = runW2(company), reads = employeeYearReads();
      if (which == "w2file") t = runW2File(company, n), reads = w2FileReads();
      if (which == "state") {
        const StateQuarterTimes st = runStateQuarter(company);
        t = st.report + st.files, reads = stateQuarterReads();
      }
      std::printf("%s_s_%d %.2f\n", which.c_str(), n, t / 1000.0);
      if (scan) {
        std::vector<double> scans;
        for (int i = 0; i < 3; ++i) scans.push_back(plainReads(company, reads));
        const double s = benchfig::median(scans);
        std::printf("%s_scan_ms %.1f\n%s_vs_scan %.2f\n", which.c_str(), s, which.c_str(), t / s);
      }
    }).join();
    db::Database::setCurrent(nullptr);
    db.reset();
    std::filesystem::remove_all(folder, ec);
    return 0;
  }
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
    runListing(folder, true);
    fw::setReportServices(kept);
  }
  if (argc > 1 && std::string(argv[1]) != "proof") {
    // The listing alone, for a profiler.
    for (int i = 0; i < std::max(1, std::atoi(argv[1])); ++i) runListing(folder, false);
    return 0;
  }

  const auto pictures = linePictures();
  std::vector<double> pagesT, pdfT, scanT, formatT;
  long long lines = 0, formatted = 0;
  for (int i = 0; i < 7; ++i) {
    pagesT.push_back(runListing(folder, false));
    pdfT.push_back(runListing(folder, true));
    scanT.push_back(plainScan(folder, nullptr, lines));
    formatT.push_back(plainScan(folder, &pictures, formatted));
  }
  const double tPages = benchfig::median(pagesT), tPdf = benchfig::median(pdfT), tScan = benchfig::median(scanT),
               tFormat = benchfig::median(formatT);
  const long long listed = static_cast<long long>(kEmployees) * kLinesPerEmployee;
  benchfig::value("proof_ms", tPages, 1);
  benchfig::value("proof_rows_per_s", listed / (tPages / 1000.0), 0);
  benchfig::value("proof_pages", pageCount, 0);
  benchfig::value("proof_pdf_ms", tPdf, 1);
  benchfig::value("proof_pdf_pages_per_s", tPdf > tPages ? pageCount / ((tPdf - tPages) / 1000.0) : 0.0, 0);
  benchfig::value("scan_ms", tScan);
  benchfig::value("scan_rows", static_cast<double>(lines), 0);
  benchfig::value("format_ms", tFormat);
  benchfig::value("proof_vs_scan", tPages / tScan);
  benchfig::atMost("proof_vs_format", tPages / tFormat, 2);
  if (argc > 1 && std::string(argv[1]) == "proof") {
    // The proof listing's figures alone.
    db::Database::setCurrent(nullptr);
    db.reset();
    std::filesystem::remove_all(folder, ec);
    return benchfig::finish("bench_reports_run");
  }
  std::vector<double> small, large;
  for (int i = 0; i < 3; ++i) {
    small.push_back(timesheetImportMs(folder, 5000, static_cast<std::uint16_t>(100 + 2 * i)));
    large.push_back(timesheetImportMs(folder, 50000, static_cast<std::uint16_t>(101 + 2 * i)));
  }
  const double tSmall = benchfig::median(small), tLarge = benchfig::median(large);
  benchfig::value("import_lines_per_s", 50000 / (tLarge / 1000.0), 0);
  benchfig::atMost("import_growth", tLarge / tSmall, 12);
  {
    const std::string small = folder + "/year500", large = folder + "/year5000";
    std::filesystem::create_directories(small, ec);
    std::filesystem::create_directories(large, ec);
    // on a thread of its own: its table buffers and connections are not the proof listing's
    int nSmall = 0, nLarge = 0;
    std::vector<double> smallT, largeT, stateSmallT, stateLargeT, reportSmallT, reportLargeT, fileSmallT, fileLargeT, smallQ, largeQ;
    std::thread([&] {
      nSmall = registerCompany(small, 520);
      nLarge = registerCompany(large, 5000);
      // three runs of each size, in turns, as the other growth figures take them: one run of the larger
      // against the median of three of the smaller compared a first run with later ones
      for (int i = 0; i < 3; ++i) {
        smallT.push_back(runRegister(small));
        largeT.push_back(runRegister(large));
      }
      for (int i = 0; i < 3; ++i)
        for (const auto& [where, whole, report, file] :
             {std::tuple{&small, &stateSmallT, &reportSmallT, &fileSmallT}, std::tuple{&large, &stateLargeT, &reportLargeT, &fileLargeT}}) {
          const StateQuarterTimes st = runStateQuarter(*where);
          whole->push_back(st.report + st.files);
          report->push_back(st.report);
          file->push_back(st.files);
        }
      // three runs of each size, in turns (as above)
      for (int i = 0; i < 3; ++i) {
        smallQ.push_back(runQuarter(small));
        largeQ.push_back(runQuarter(large));
      }
    }).join();
    const double stateSmall = benchfig::median(stateSmallT), stateLarge = benchfig::median(stateLargeT);
    benchfig::value("state_report_ms_500", benchfig::median(reportSmallT));
    benchfig::value("state_report_ms_5000", benchfig::median(reportLargeT));
    benchfig::value("state_files_ms_500", benchfig::median(fileSmallT));
    benchfig::value("state_files_ms_5000", benchfig::median(fileLargeT));
    benchfig::value("state_quarter_ms_500", stateSmall);
    benchfig::value("state_quarter_ms_5000", stateLarge);
    benchfig::atMost("state_quarter_growth", stateLarge / stateSmall, 12);
    // The earnings report on the same two companies (a block of its own).
    std::vector<double> earnSmall, earnLarge, earnScan;
    long long earnChecks = 0;
    std::thread([&] {
      // three runs of each size, in turns: the median of one run is the machine's load of the moment
      for (int i = 0; i < 3; ++i) {
        earnSmall.push_back(runEarnings(small));
        earnLarge.push_back(runEarnings(large));
      }
      for (int i = 0; i < 3; ++i) earnScan.push_back(earningsScan(large, earnChecks));
    }).join();
    const double eSmall = benchfig::median(earnSmall) / 1000.0, eLarge = benchfig::median(earnLarge) / 1000.0;
    benchfig::value("earnings_s_500", eSmall);
    benchfig::value("earnings_s_5000", eLarge);
    benchfig::atMost("earnings_growth", eLarge / eSmall, 12);
    benchfig::value("earnings_rows_per_s", static_cast<double>(earnChecks) / eLarge, 0);
    benchfig::atMost("earnings_vs_scan", eLarge * 1000.0 / benchfig::median(earnScan), 3);
    const double tSmall = benchfig::median(smallT) / 1000.0, tLarge = benchfig::median(largeT) / 1000.0;
    benchfig::value("register_employees", nSmall, 0);
    benchfig::value("register_s_500", tSmall);
    benchfig::value("register_employees", nLarge, 0);
    benchfig::value("register_s_5000", tLarge);
    benchfig::atMost("register_growth", tLarge / tSmall, 12);
    const double qSmall = benchfig::median(smallQ) / 1000.0, qLarge = benchfig::median(largeQ) / 1000.0;
    benchfig::value("quarter_s_500", qSmall);
    benchfig::value("quarter_s_5000", qLarge);
    benchfig::atMost("quarter_growth", qLarge / qSmall, 12);
    std::vector<double> w2Small, w2Large;
    std::thread([&] {
      // three runs of each size, in turns (as above)
      for (int i = 0; i < 3; ++i) {
        w2Small.push_back(runW2(small));
        w2Large.push_back(runW2(large));
      }
    }).join();
    const double wSmall = benchfig::median(w2Small) / 1000.0, wLarge = benchfig::median(w2Large) / 1000.0;
    benchfig::value("w2_s_500", wSmall);
    benchfig::value("w2_s_5000", wLarge);
    benchfig::atMost("w2_growth", wLarge / wSmall, 12);
    std::vector<double> fileSmall, fileLarge;
    std::thread([&] {
      // three runs of each size, in turns (as above)
      for (int i = 0; i < 3; ++i) {
        fileSmall.push_back(runW2File(small, nSmall));
        fileLarge.push_back(runW2File(large, nLarge));
      }
    }).join();
    const double fSmall = benchfig::median(fileSmall) / 1000.0, fLarge = benchfig::median(fileLarge) / 1000.0;
    benchfig::value("w2file_s_500", fSmall);
    benchfig::value("w2file_s_5000", fLarge);
    benchfig::atMost("w2file_growth", fLarge / fSmall, 12);
    std::vector<double> auditSmall, auditLarge;
    std::thread([&] {
      // three runs of each size, in turns (as above)
      for (int i = 0; i < 3; ++i) {
        auditSmall.push_back(runAudit(small));
        auditLarge.push_back(runAudit(large));
      }
    }).join();
    const double aSmall = benchfig::median(auditSmall) / 1000.0, aLarge = benchfig::median(auditLarge) / 1000.0;
    benchfig::value("audit_s_500", aSmall);
    benchfig::value("audit_s_5000", aLarge);
    benchfig::atMost("audit_growth", aLarge / aSmall, 12);
    // the month-end union report
    std::vector<double> unionSmall, unionLarge;
    std::thread([&] {
      // three runs of each size, in turns (as above)
      for (int i = 0; i < 3; ++i) {
        unionSmall.push_back(runUnion(small));
        unionLarge.push_back(runUnion(large));
      }
    }).join();
    const double uSmall = benchfig::median(unionSmall) / 1000.0, uLarge = benchfig::median(unionLarge) / 1000.0;
    benchfig::value("union_s_500", uSmall);
    benchfig::value("union_s_5000", uLarge);
    benchfig::atMost("union_growth", uLarge / uSmall, 12);
    // the plain reads of the rows the five reports read, on the larger company (three of each, in turns)
    std::vector<double> quarterScan, registerScan, stateScan, w2Scan, w2FileScan;
    std::thread([&] {
      for (int i = 0; i < 3; ++i) {
        quarterScan.push_back(plainReads(large, quarterReads()));
        registerScan.push_back(plainReads(large, registerReads()));
        stateScan.push_back(plainReads(large, stateQuarterReads()));
        w2Scan.push_back(plainReads(large, employeeYearReads()));
        w2FileScan.push_back(plainReads(large, w2FileReads()));
      }
    }).join();
    const double scanQ = benchfig::median(quarterScan), scanR = benchfig::median(registerScan),
                 scanS = benchfig::median(stateScan), scanW = benchfig::median(w2Scan),
                 scanF = benchfig::median(w2FileScan);
    benchfig::value("quarter_scan_ms", scanQ);
    benchfig::atMost("quarter_vs_scan", qLarge * 1000.0 / scanQ, 3);
    benchfig::value("register_scan_ms", scanR);
    benchfig::atMost("register_vs_scan", tLarge * 1000.0 / scanR, 3);
    benchfig::value("w2file_scan_ms", scanF);
    benchfig::atMost("w2file_vs_scan", fLarge * 1000.0 / scanF, 3);
    benchfig::value("state_quarter_scan_ms", scanS);
    benchfig::atMost("state_quarter_vs_scan", stateLarge / scanS, 3);
    benchfig::atMost("w2_vs_scan", wLarge * 1000.0 / scanW, 3);
    db::Database::setCurrent(db);
  }
  {
    // the full employee listing at 5,000 and 50,000 employees, on a thread of its own
    const std::string small = folder + "/listing5000", large = folder + "/listing50000";
    std::filesystem::create_directories(small, ec);
    std::filesystem::create_directories(large, ec);
    std::vector<double> smallT, largeT;
    std::thread([&] {
      listingCompany(small, 5000);
      listingCompany(large, 50000);
      // three runs of each size, in turns, as the other growth figures take them
      for (int i = 0; i < 3; ++i) {
        smallT.push_back(runEmployeeListing(small));
        largeT.push_back(runEmployeeListing(large));
      }
    }).join();
    const double lSmall = benchfig::median(smallT) / 1000.0, lLarge = benchfig::median(largeT) / 1000.0;
    benchfig::value("listing_s_5000", lSmall);
    benchfig::value("listing_s_50000", lLarge);
    benchfig::atMost("listing_growth", lLarge / lSmall, 12);
    std::filesystem::remove_all(small, ec);
    std::filesystem::remove_all(large, ec);
    db::Database::setCurrent(db);
  }
  const double emails = emailVouchersPerSecond(folder);
  benchfig::value("emails_per_s", emails, 1);
  if (!(emails > 0)) benchfig::missedFigures().push_back("emails_per_s");   // not measured: the run failed
  db::Database::setCurrent(nullptr);
  db.reset();
  std::filesystem::remove_all(folder, ec);
  return benchfig::finish("bench_reports_run");
}

}  // namespace bench_reports_run
