// Posting and a paycheck run for 500 and 5,000 employees (one week of 40 hours each): the batch
// posted through the posting control, the checks built, printed to PDF through the plain layout and
// split per employee, and the run posted as paid. Prints "name value" lines:
//   run_s_500, run_s_5000   seconds of posting plus the run
//   checks_per_s            checks per second at 5,000
//   run_growth              run_s_5000 / run_s_500 (target at most 12: close to linear)
// The companies and the temporary files are in /dev/shm when the machine has it.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/suite/posting.h"

namespace {

void paycheckBenchCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bench_paycheck_run: %s failed: %d %s\n", what, rt::errorCode(), rt::error().c_str());
    std::exit(1);
  }
}

void paycheckBenchCompany(int employees, long end) {
  for (db::File* f : {&PRE.file(), &SYS.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTT.file(), &PRTI.file()})
    if (!f->isOpen() && !db::open(*f)) paycheckBenchCheck(rt::errorCode() == 52, "open");
  db::clear(SYS.file());
  SYS.SSRATE = 6.2;
  SYS.SSLIMIT = 184500;
  SYS.MCRATE = 1.45;
  SYS.PRChecking = "1010";
  SYS.WagesPayable = "2000";
  paycheckBenchCheck(db::add(SYS.file()), "company");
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

double paycheckBenchRun(int employees) {
  std::error_code ec;
  const std::string where = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm/" : rt::tempFolder();
  std::string pattern = where + "cvn-bench-paycheck-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  paycheckBenchCheck(::mkdtemp(buf.data()) != nullptr, "temporary folder");
  const std::string folder = buf.data();
  setenv("TMPDIR", folder.c_str(), 1);
  auto db = db::Database::open(folder, data::companyDictionary());
  paycheckBenchCheck(db != nullptr, "company");
  db::Database::setCurrent(db);
  data::resetGlobals();
  USERID = "ABC";
  DATAPATH = folder;
  INIPATH = folder;
  APPDATAFOLDER = folder;
  const long end = rt::date(3, 13, 2026);
  paycheckBenchCompany(employees, end);

  const auto t0 = std::chrono::steady_clock::now();
  TAGQUE.free();
  TAGQUE->TAGPTR = 1;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  paycheckBenchCheck(POSTTYPE == data::PostDone, "posting");
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "9039";
  for (int e = 1; e <= employees; ++e) {
    cvnpr::PayQueueRow row;
    row.PAYEmpID = static_cast<std::uint16_t>(e);
    row.PAYSortName = "Last" + std::to_string(e);
    run.PAYQueue.push_back(row);
  }
  for (db::File* f : {&PRTR.file(), &PRTRD.file(), &GLT.file(), &PLG.file(), &PRP.file(), &PRPS.file(), &PRPL.file(),
                      &PRPD.file(), &PRCH.file()})
    if (!f->isOpen() && !db::open(*f)) paycheckBenchCheck(rt::errorCode() == 52, "open");
  paycheckBenchCheck(db::beginTransaction({&PRE.file(), &PRTR.file(), &PRTRD.file(), &GLT.file(), &SYS.file(),
                                           &PLG.file(), &PRP.file(), &PRPS.file(), &PRPL.file(), &PRPD.file(),
                                           &PRCH.file()},
                                          5),
                     "run transaction");
  DECIMALVARIABLE = 0;
  cvnpr::PRINTCHECKSERVER();
  POSTTYPE = data::PostPaychecks;
  GLOBALDATE = end;
  DECIMALVARIABLE = 0;
  POSTINGCONTROL();
  paycheckBenchCheck(POSTTYPE == data::PostDone, "paycheck posting");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  paycheckBenchCheck(rt::fileExists(cvnpr::PaycheckPdfFolder() + "Paycheck #0" + std::to_string(1000 + employees) + ".pdf"),
                     "last check's file");
  for (const auto& t : data::tables())
    if (!t.alias && t.buffer().isOpen()) db::close(t.buffer());
  db::Database::setCurrent(nullptr);
  db.reset();
  std::filesystem::remove_all(folder, ec);
  return seconds;
}

}  // namespace

int main() {
  report::ensureGuiApplication();
  const double small = paycheckBenchRun(500);
  const double large = paycheckBenchRun(5000);
  std::printf("run_s_500 %.2f\n", small);
  std::printf("run_s_5000 %.2f\n", large);
  std::printf("checks_per_s %.0f\n", 5000 / large);
  std::printf("run_growth %.2f\n", large / small);
  return 0;
}
