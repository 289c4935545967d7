// The imports on the demonstration data: the open batch of the demonstration year exported to CSV and
// read back through the own-export definition gives the same timesheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/decimal.h"
#include "platform/rt/files.h"
#include "tests/fixtures/company.h"

namespace {

using namespace cvnpr::exchange;

// The data lines of an export, in file order.
std::vector<std::string> CsvLines(const std::string& file) {
  std::string text;
  EXPECT_TRUE(rt::readFile(file, text));
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t e = text.find("\r\n", at);
    out.push_back(text.substr(at, e - at));
    at = e == std::string::npos ? text.size() : e + 2;
  }
  return out;
}

TEST(ExchangeDemoYear, TheOpenBatchReadsBackThroughTheOwnExportDefinition) {
  data::resetGlobals();
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  std::string error;
  ASSERT_TRUE(cvnpr::FillDemoYear({}, error)) << error;
  std::uint16_t batch = 0;
  ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch, error)) << error;
  DATAPATH = co.folder();
  INIPATH = co.folder();
  for (const char* t : {"PREMP", "PRBATCH", "PRTIMHD", "PRTIMDET", "PRLIMITS", "PRTIMX", "JCHEADER", "JCCOST", "JCWAGE",
                        "EQHEADER", "EQCOST", "GLMASTER", "PROTHER", "PRCERT", "PRSTATE", "PRSTWC", "PRSTLIAB", "SYSTEMS"})
    ASSERT_TRUE(co.open(t)) << t;
  // A one-time deduction with a description that holds a comma and quotes joins the first timesheet.
  PRTH.BatchID = std::to_string(batch);
  PRTH.TimesheetID = 0;
  ASSERT_TRUE(db::set(PRTH.KEYBATCHTIMESHEETID, PRTH.KEYBATCHTIMESHEETID) && db::next(PRTH.file()));
  const long end = PRTH.EndDate;
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  PRTD.EmployeeID = PRTH.EmployeeID;
  PRTD.BatchID = batch;
  PRTD.RecordType = 5;
  PRTD.DedNumber = 6;
  PRTD.Date = end;
  PRTD.Description = "Tool \"loan\", repaid";
  PRTD.DetailType = "G/L Account";
  PRTD.GLAccount = "1300";
  PRTD.Amount = rt::Decimal(25);
  ASSERT_TRUE(db::add(PRTD.file()));
  const std::string first = co.folder() + "/open batch.csv", again = co.folder() + "/imported.csv";
  const cvnpr::TimesheetCsvResult out = cvnpr::WriteTimesheetCsv(batch, true, first, false);
  ASSERT_TRUE(out.written) << out.error;
  ASSERT_GT(out.lines, 0);

  EnsureBuiltInImportTypes();
  PRLIM.Report = kTimesheetImportReport;
  PRLIM.ReportTitle = kOwnExportTitle;
  ASSERT_TRUE(db::get(PRLIM.KEYREPORT));
  TimesheetImportDefinition def = DefinitionFromBuffer();
  def.file = first;
  TimesheetParseResult parsed;
  ASSERT_TRUE(ParseTimesheetImport(def, parsed, cvnpr::ErrQ()));
  EXPECT_EQ(cvnpr::ErrQ().Records(), 0) << cvnpr::ErrQ().Rows()[0].EQDESCRIPTION;   // the header line passes over
  ASSERT_EQ(static_cast<long>(parsed.records.size()), out.lines);

  db::clear(PRB.file());
  ASSERT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  ASSERT_TRUE(db::add(PRB.file()));
  const std::uint16_t into = PRB.BatchID;
  std::string failure;
  ASSERT_TRUE(WriteImportedTimesheets(parsed.records, into, end, parsed, failure)) << failure;

  const cvnpr::TimesheetCsvResult back = cvnpr::WriteTimesheetCsv(into, true, again, false);
  ASSERT_TRUE(back.written) << back.error;
  std::vector<std::string> a = CsvLines(first), b = CsvLines(again);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  data::resetGlobals();
}

}  // namespace
