// The imports on the demonstration data: the open batch of the demonstration year exported to CSV and
// read back through the own-export definition gives the same timesheets; on the demonstration
// company's desktop a time clock file goes into a batch that posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/decimal.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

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
  std::unique_ptr<testfx::Company> demo;
  std::string error;
  ASSERT_TRUE(testfx::DemoYearCompany(demo, error)) << error;
  testfx::Company& co = *demo;
  std::uint16_t batch = 0;
  ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch, error)) << error;
  DATAPATH = co.folder();
  INIPATH = co.folder();
  for (const char* t : {"PREMP", "PRBATCH", "PRTIMHD", "PRTIMDET", "PRLIMITS", "PRTIMX", "JCHEADER", "JCCOST", "JCWAGE",
                        "EQHEADER", "EQCOST", "GLMASTER", "PROTHER", "PRCERT", "PRSTATE", "PRSTWC", "PRSTLIAB", "SYSTEMS"})
    ASSERT_TRUE(co.open(t)) << t;
  // The batch is named for its week's Saturday, the first after the year's fifty-two.
  PRB.BatchID = batch;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  EXPECT_EQ(PRB.Description.clip(), "Week ending 1/02/27");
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

namespace {

using Mode = ui::Script::Mode;

class ExchangeDemoDesktop : public ::testing::TestWithParam<Mode> {};

// The whole road on the demonstration company: a new definition with a translated code is made from
// the import window, a time clock file is previewed and imported into an empty batch, and the batch
// posts from the payroll processing window.
TEST_P(ExchangeDemoDesktop, ATimeClockFileImportsIntoABatchThatPosts) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  USERID = "ADM";
  COMPANYID = "DEMO";
  DATAPATH = co.folder();
  INIPATH = co.folder();
  ASSERT_TRUE(cvnpr::FillDemoCompany());
  for (const char* t : {"PREMP", "PRBATCH", "PRTIMHD", "PRTIMDET", "PRTRANS", "GLMASTER", "PRLIMITS", "PRTIMX", "NETUSER"})
    ASSERT_TRUE(co.open(t)) << t;
  // The user is signed on to the company (the posting marks its row).
  db::clear(NET.file());
  NET.UserID = "ADM";
  NET.CompanyID = "DEMO";
  NET.ActiveCompany = "DEMO";
  if (!db::get(NET.KEYUSERCOMPANY)) {
    ASSERT_TRUE(db::add(NET.file()));
  }
  // Two hourly employees of this week's time and an account their time goes to.
  std::vector<std::uint16_t> hands;
  long end = 0;
  std::string account;
  db::set(PRTD.file());
  while (db::next(PRTD.file()) && hands.size() < 2)
    if (PRTD.RecordType == 1 && PRTD.DetailType.clip() == "G/L Account" &&
        std::find(hands.begin(), hands.end(), PRTD.EmployeeID) == hands.end()) {
      hands.push_back(PRTD.EmployeeID);
      account = PRTD.GLAccount.clip();
      PRTH.TimesheetID = static_cast<std::uint32_t>(long(PRTD.TimesheetID));
      ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
      end = PRTH.EndDate;
    }
  ASSERT_EQ(hands.size(), 2u);
  // The ledger (a sibling module's) holds the wage account their time goes to.
  GLM.Account = account;
  if (!db::get(GLM.KEYACCOUNT)) {
    db::clear(GLM.file());
    GLM.Account = account;
    GLM.Description = "Wages";
    ASSERT_TRUE(db::add(GLM.file()));
  }
  const auto day = [&](long d) { return rt::format(rt::Value(d), "@d2"); };
  const std::string file = co.folder() + "/clock.csv";
  ASSERT_TRUE(rt::writeFileAtomic(file, std::to_string(hands[0]) + "," + day(end - 2) + ",8,YARD\r\n" +
                                            std::to_string(hands[1]) + "," + day(end - 1) + ",7.5,YARD\r\n"));
  db::clear(PRB.file());
  ASSERT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ADM";
  PRB.Description = "Time clock";
  ASSERT_TRUE(db::add(PRB.file()));
  const std::string batchRow = "|" + std::to_string(PRB.BatchID) + "||Time clock";   // a new batch lists second
  // The employees' paychecks of the period, before and after.
  const auto paychecks = [&] {
    long n = 0;
    db::set(PRTR.file());
    while (db::next(PRTR.file()))
      n += long(PRTR.PeriodEndDate) == end && (PRTR.EmployeeID == hands[0] || PRTR.EmployeeID == hands[1]);
    return n;
  };
  const long before = paychecks();

  const std::string png = (std::filesystem::temp_directory_path() / "cvn_timeclock_").string();
  const bool qt = GetParam() == Mode::Qt;
  ui::Script s(GetParam());
  // The new batch is the second of the list: headless the row is chosen, on the widgets the arrow key
  // moves there from the first (it stays highlighted after the import).
  const auto toNewBatch = [&](ui::Script::On on, bool fromFirst) {
    if (!qt) on.choose("?BROWSE:1", 2);
    else if (fromFirst) on.key(ui::Key::Down, "?BROWSE:1");
    return on.expectHighlight("?BROWSE:1", batchRow);
  };
  toNewBatch(s.on("BrowsePRBatch"), true).expectRow("?LIST", 0, "0").press("?IMPORT");
  s.on("ImportTimeBrowse").press("?Insert");
  auto form = s.on("UpdateTimeImport");
  form.type("?PRLIM:ReportTitle", "Yard clock")
      .type("?PRLIM:W2Filename", file)
      .pick("?PRLIM:JobFrom", "MM/DD/YYYY");
  for (const char* name : {"Employee ID", "Date", "Regular Hours", "Cost Distribution"}) {
    s.on("UpdateTimeImport").press("?InsertField");
    s.on("UpdateTimeImportItem").pick("?FQFIELD", name).press("&OK");
  }
  s.on("UpdateTimeImport").press("?InsertTranslation");
  auto item = s.on("UpdateTranslateTable");
  item.type("?PRTX:ImportCode", "YARD").pick("?PRTX:Type", "G/L Account").type("?PRTX:GLAccount", account);
  if (qt) item.snapshot(png + "translation.png");
  item.press("?OK");
  s.on("UpdateTranslateTable").press("?Cancel");
  auto defined = s.on("UpdateTimeImport");
  defined.expectRow("?TranslateList", 1, "YARD|Acct: " + account);
  if (qt) defined.snapshot(png + "definition.png");
  defined.press("?OK");
  s.on("ImportTimeBrowse").expectHighlight("?Definitions", "Yard clock").press("?Preview");
  auto previewed = s.on("ImportTimeBrowse");
  previewed.expectRow("?PreviewList", 0, "2").expectState("?Import", true, true);
  if (qt) previewed.snapshot(png + "preview.png");
  previewed.press("?Import");
  s.on("GetPeriodEndDate").type("?ImportPeriodEndDate", day(end)).press("?OK");
  toNewBatch(s.on("BrowsePRBatch"), false).expectRow("?LIST", 0, "2").press("?DASTAG").press("?POST");
  s.on("BrowsePRBatch").close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // The one message is the posting's account of what it posted.
  ASSERT_EQ(s.messages().size(), 1u) << s.messages()[0].text;
  EXPECT_EQ(s.messages()[0].caption, "Posting Complete");
  EXPECT_TRUE(s.shown("Posted 1 batch with 2 timesheets.|")) << s.messages()[0].text;
  EXPECT_EQ(paychecks(), before + 2);
  if (qt) {
    for (const char* p : {"translation.png", "definition.png", "preview.png"})
      EXPECT_TRUE(std::filesystem::exists(png + p)) << p;
  }
  data::resetGlobals();
}

INSTANTIATE_TEST_SUITE_P(Drivers, ExchangeDemoDesktop, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
