// The payroll service transfer: every record's fields tile it at the layout's positions and widths,
// the earnings codes and marks, the files of a demonstration-year batch, and what stops the export.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/exchange/exchange_exports.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/demo_year.h"

namespace {

using Layout = std::vector<std::pair<int, int>>;   // (position, width) of every field, in order

class PayrollServiceTest : public BatchFixture {
 public:
  cvnpr::PayrollServiceSettings settings{"AB1 ", "", "DIV1", "BR2"};
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRD.file(), &PRDD.file(), &PRTT.file(), &PRED.file()}) ASSERT_TRUE(co.open(*f));
    settings.folder = co.folder() + "/transfer";
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.SSN = 12345678;
    PRE.FullName = "Ann Smith";
    ASSERT_TRUE(db::put(PRE.file()));
  }
  static Layout layoutOf(const rt::FixedRecord& r) {
    Layout l;
    for (const auto& f : r.fields()) l.emplace_back(f.position, f.width);
    std::sort(l.begin(), l.end());
    return l;
  }
  std::vector<std::string> lines(const std::string& file) {
    std::string s;
    EXPECT_TRUE(rt::readFile(file, s)) << file;
    std::vector<std::string> out;
    for (std::size_t at = 0; at < s.size();) {
      const std::size_t e = s.find("\r\n", at);
      out.push_back(s.substr(at, e - at));
      at = e + 2;
    }
    return out;
  }
};

// The four record layouts as the service lays them out: each field's position and width.
TEST_F(PayrollServiceTest, EveryRecordsFieldsTileItAtTheLayoutsPositionsAndWidths) {
  const Layout time = {{1, 6},   {7, 25}, {32, 6},  {38, 12}, {50, 1},  {51, 3},   {54, 9},   {63, 8},
                       {71, 4},  {75, 2}, {77, 2},  {79, 4},  {83, 9},  {92, 27},  {119, 11}, {130, 30}};
  const Layout employee = {{1, 4},    {5, 6},    {11, 6},   {17, 6},   {23, 6},   {29, 30},  {59, 20},  {79, 30},
                           {109, 30}, {139, 20}, {159, 2},  {161, 10}, {171, 20}, {191, 11}, {202, 8},  {210, 8},
                           {218, 44}, {262, 1},  {263, 8},  {271, 1},  {272, 2},  {274, 2},  {276, 1},  {277, 1},
                           {278, 2},  {280, 10}, {290, 10}, {300, 10}, {310, 10}, {320, 10}, {330, 10}, {340, 1},
                           {341, 3},  {344, 1},  {345, 11}, {356, 1},  {357, 6},  {363, 2},  {365, 2},  {367, 2},
                           {369, 23}, {392, 10}, {402, 10}, {412, 10}, {422, 10}, {432, 10}, {442, 10}, {452, 10},
                           {462, 10}, {472, 32}, {504, 10}, {514, 10}, {524, 10}};
  const Layout deduction = {{1, 4},  {5, 6},  {11, 1}, {12, 2},  {14, 1},  {15, 10}, {25, 9},
                            {34, 11}, {45, 9}, {54, 2}, {56, 3},  {59, 5},  {64, 10}, {74, 10}, {84, 10}};
  const Layout deposit = {{1, 4}, {5, 6}, {11, 2}, {13, 20}, {33, 20}, {53, 1}, {54, 1}, {55, 1}, {56, 10}, {66, 1}, {67, 1}};
  const struct {
    const char* name;
    rt::FixedRecord record;
    int length;
    const Layout& layout;
  } cases[] = {
      {"time", cvnpr::PayrollServiceTimeRecord({rt::Decimal(8), rt::Decimal(20), rt::Decimal(), "E01"}), 159, time},
      {"employee", cvnpr::PayrollServiceEmployeeRecord(settings), 533, employee},
      {"deduction", cvnpr::PayrollServiceDeductionRecord(settings), 93, deduction},
      {"direct deposit", cvnpr::PayrollServiceDepositRecord(settings), 67, deposit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.record.layoutProblem(), "");
    EXPECT_EQ(c.record.length(), c.length);
    EXPECT_EQ(static_cast<int>(c.record.str().size()), c.length);
    EXPECT_EQ(layoutOf(c.record), c.layout);
  }
}

// The earnings codes of a line: regular and overtime hours give two hour records with the same job
// and cost code; vacation hours by the company's vacation cost code; an amount by the record type;
// an hourly line without hours gives none.
TEST_F(PayrollServiceTest, EachLineGivesTheRecordsOfItsHoursOrItsAmount) {
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.VacationPayCostCode = "950";
  SYS.SickPay = "5090";
  ASSERT_TRUE(db::put(SYS.file()));
  addBatch(4);
  const auto ts = addEntry(4, 7, end);
  addLine(ts, 7, rt::date(3, 9, 2026), 1, "1001234567");
  PRTD.CostCode = "100-200-300-400";
  PRTD.OvtHours = rt::Decimal(2);
  PRTD.RegRate = 25.5;
  PRTD.OvtRate = 38.25;
  ASSERT_TRUE(db::put(PRTD.file()));
  addLine(ts, 7, rt::date(3, 10, 2026), 1, "1001");
  PRTD.CostCode = "950";
  ASSERT_TRUE(db::put(PRTD.file()));
  addLine(ts, 7, rt::date(3, 11, 2026), 1);
  PRTD.GLAccount = "5090";
  ASSERT_TRUE(db::put(PRTD.file()));
  addLine(ts, 7, rt::date(3, 11, 2026), 3);
  PRTD.RegHours = rt::Decimal();
  PRTD.GLAccount = "5000";
  PRTD.Amount = rt::Decimal::fromDouble(150.75, 2);
  ASSERT_TRUE(db::put(PRTD.file()));
  addLine(ts, 7, rt::date(3, 12, 2026), 1);
  PRTD.RegHours = rt::Decimal();
  ASSERT_TRUE(db::put(PRTD.file()));
  const cvnpr::PayrollServiceResult r = cvnpr::WritePayrollServiceFiles(settings, {4});
  ASSERT_TRUE(r.written) << r.error;
  EXPECT_EQ(r.timeFile, "AB1 _TA.TXT");
  const auto t = lines(settings.folder + "/AB1 _TA.TXT");
  ASSERT_EQ(t.size(), 5u);
  //                    number  name                     job   cost code    code rate     hours   year mmdd     amount
  EXPECT_EQ(t[0].substr(0, 91), "     7Ann Smith                100123100-200-300- E01   25.500    8.0020260309         0.00");
  EXPECT_EQ(t[1].substr(31, 60), "100123100-200-300- E02   38.250    2.0020260309         0.00");
  EXPECT_EQ(t[2].substr(31, 39), "1001  950          E V    0.000    8.00");
  EXPECT_EQ(t[3].substr(31, 39), "5090               E S    0.000    8.00");
  EXPECT_EQ(t[4].substr(31, 60), "5000               E B    0.000    0.0020260311       150.75");
  EXPECT_EQ(t[0].substr(118, 11), "012-34-5678");
  for (const auto& l : t) EXPECT_EQ(l.size(), 159u);
}

// The four files are one set: a failure at any step, in any file, leaves every older file as it was
// and no new or temporary file behind; without older files it leaves none of the four.
TEST_F(PayrollServiceTest, TheFourFilesAreReplacedAllOrNone) {
  addBatch(4);
  addLine(addEntry(4, 7, end), 7, rt::date(3, 9, 2026));
  const std::vector<std::string> names = {"AB1 _TA.TXT", "CVT1.TXT", "CVT1A.TXT", "CVT1B.TXT"};
  auto folderNow = [&] {
    std::map<std::string, std::string> files;
    for (const rt::DirEntry& e : rt::listFolder(settings.folder + "/*")) {
      std::string text;
      if (!e.folder && rt::readFile(settings.folder + "/" + e.name, text)) files[e.name] = text;
    }
    return files;
  };
  auto failAt = [](std::string step, std::string file) {
    cvnpr::PayrollServiceFileFault() = [=](std::string_view s, std::string_view f) { return !(s == step && f == file); };
  };
  // No older files: a failure while the new ones are put in place leaves none of them.
  failAt("replace", "CVT1A.TXT");
  cvnpr::PayrollServiceResult r = cvnpr::WritePayrollServiceFiles(settings, {4});
  EXPECT_FALSE(r.written);
  EXPECT_NE(r.error.find("CVT1A.TXT could not be written"), std::string::npos) << r.error;
  EXPECT_TRUE(folderNow().empty());
  cvnpr::PayrollServiceFileFault() = nullptr;
  ASSERT_TRUE(cvnpr::WritePayrollServiceFiles(settings, {4}).written);
  const auto before = folderNow();
  ASSERT_EQ(before.size(), 4u);
  for (const std::string& n : names) EXPECT_EQ(before.count(n), 1u) << n;
  // New figures: every file of the set would change.
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.FullName = "Ann Jones";
  ASSERT_TRUE(db::put(PRE.file()));
  for (const auto& [step, file] : std::vector<std::pair<std::string, std::string>>{
           {"write", "CVT1A.TXT"}, {"write", "CVT1B.TXT"}, {"aside", "CVT1.TXT"}, {"aside", "CVT1B.TXT"},
           {"replace", "AB1 _TA.TXT"}, {"replace", "CVT1A.TXT"}, {"replace", "CVT1B.TXT"}}) {
    failAt(step, file);
    r = cvnpr::WritePayrollServiceFiles(settings, {4});
    EXPECT_FALSE(r.written) << step << " " << file;
    EXPECT_EQ(folderNow(), before) << step << " " << file;
  }
  cvnpr::PayrollServiceFileFault() = nullptr;
  ASSERT_TRUE(cvnpr::WritePayrollServiceFiles(settings, {4}).written);
  const auto after = folderNow();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_NE(after.at("AB1 _TA.TXT"), before.at("AB1 _TA.TXT"));
  EXPECT_NE(after.at("AB1 _TA.TXT").find("Ann Jones"), std::string::npos);
}

// The employee's marks and the deduction and deposit records: a number cut to 6 characters, a blank
// status mark for an active employee, the one-letter deduction code with its blank, the goal at the
// left, the monthly-limit mark, the deposit mark.
TEST_F(PayrollServiceTest, TheEmployeeDeductionAndDepositRecordsCarryTheirMarks) {
  PRE.ExternalID = "ABCDEFGH";
  PRE.RegularRate = 25.5;
  PRE.FedExempt = rt::Decimal(2);
  PRE.DirectDeposit = 1;
  PRE.EthnicCode = "Hispanic";
  PRE.HireDate = rt::date(3, 6, 2015);
  db::clear(PRTT.file());
  PRTT.TableID = 4;
  PRTT.TableName = "Single Federal";
  ASSERT_TRUE(db::add(PRTT.file()));
  PRE.TaxTable = 4;
  const std::string e = cvnpr::PayrollServiceEmployeeRecord(settings).str();
  EXPECT_EQ(e.substr(0, 10), "AB1 ABCDEF");
  EXPECT_EQ(e.substr(209, 8), "03/06/15");
  EXPECT_EQ(e.substr(261, 9), std::string(9, ' '));   // active, no termination date
  EXPECT_EQ(e.substr(271, 8), "0200SS00");
  EXPECT_EQ(e.substr(279, 10), "   25.5000");
  EXPECT_EQ(e.substr(343, 1), "3");
  db::clear(PRD.file());
  PRD.DedNumber = 3;
  PRD.LimitBase = "Deduction";
  ASSERT_TRUE(db::add(PRD.file()));
  db::clear(PRED.file());
  PRED.DedNumber = 3;
  PRED.DedDescription = " X tools";
  PRED.Limit = rt::Decimal::fromDouble(500, 2);
  PRED.MonthlyLimit = rt::Decimal(40);
  PRED.Rate = 12.5;
  const std::string d = cvnpr::PayrollServiceDeductionRecord(settings).str();
  EXPECT_EQ(d.substr(10, 14), "DX     12.5000");
  EXPECT_EQ(d.substr(58, 5), "00001");
  EXPECT_EQ(d.substr(83, 10), "500.00    ");
  PRD.ReduceLimit = 1;   // a limit the definition reduces is no goal
  ASSERT_TRUE(db::put(PRD.file()));
  EXPECT_EQ(cvnpr::PayrollServiceDeductionRecord(settings).str().substr(83, 10), "0000000.00");
  db::clear(PRDD.file());
  PRDD.Routing = " 021000021";
  PRDD.Account = "778899";
  PRDD.Type = "S";
  EXPECT_EQ(cvnpr::PayrollServiceDepositRecord(settings).str(),
            "AB1 ABCDEF99021000021           778899              S9 0000000.00N1");
}

// A demonstration-year batch: every line of each file has its record's length, one employee record
// per employee met, one deposit record per employee paid by direct deposit.
TEST(PayrollServiceDemoYear, TheFilesOfADemonstrationYearBatch) {
  data::resetGlobals();
  std::unique_ptr<testfx::Company> demo;
  std::string error;
  ASSERT_TRUE(testfx::DemoYearCompany(demo, error)) << error;
  testfx::Company& co = *demo;
  std::uint16_t batch = 0;
  ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch, error)) << error;
  DATAPATH = co.folder();
  for (const char* t : {"PREMP", "PRBATCH", "PRTIMHD", "PRTIMDET", "PREMPD", "PRDED", "PRDDEP", "PRTAXTBL", "SYSTEMS"})
    ASSERT_TRUE(co.open(t));
  const cvnpr::PayrollServiceSettings s{"9876", co.folder() + "/Rapid", "", ""};
  const cvnpr::PayrollServiceResult r = cvnpr::WritePayrollServiceFiles(s, {batch});
  ASSERT_TRUE(r.written) << r.error << (r.problems.empty() ? "" : r.problems[0]);
  long active = 0, deposits = 0;
  db::set(PRE.file());
  while (db::next(PRE.file())) {
    active += PRE.Status == 1;
    deposits += PRE.Status == 1 && PRE.DirectDeposit != 0;
  }
  EXPECT_EQ(r.employees, active);
  EXPECT_EQ(r.deposits, deposits);
  EXPECT_GT(r.deductions, 0);
  EXPECT_GE(r.timeRecords, active);
  const std::map<std::string, std::pair<std::size_t, long>> files = {
      {"9876_TA.TXT", {159, r.timeRecords}}, {"CVT1.TXT", {533, r.employees}},
      {"CVT1A.TXT", {93, r.deductions}},     {"CVT1B.TXT", {67, r.deposits}}};
  for (const auto& [name, want] : files) {
    std::string text;
    ASSERT_TRUE(rt::readFile(s.folder + "/" + name, text)) << name;
    long n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) {
      const std::size_t e = text.find("\r\n", at);
      ASSERT_NE(e, std::string::npos);
      EXPECT_EQ(e - at, want.first) << name << " line " << n + 1;
      at = e + 2;
    }
    EXPECT_EQ(n, want.second) << name;
  }
  data::resetGlobals();
}

// The window: a blank company ID stops with "Missing ID"; an employee paid by direct deposit who names
// no deposit account stops the export with the employee named and writes no file; the settings are
// kept in the INI file when the window closes.
// A transfer folder past 250 characters is taken whole: the four files go there and the setting keeps
// it. Before: the entry kept its first 200 characters and the files went to a folder of that name.
TEST_F(PayrollServiceTest, ATransferFolderOfAnyLengthIsWrittenWhole) {
  addBatch(4);
  addLine(addEntry(4, 7, end), 7, end);
  TAGQUE->TAGPTR = 4;
  TAGQUE.add();
  std::string folder = co.folder() + "/Transfer";
  while (folder.size() < 300) folder += "/Files For The Payroll Service";
  ui::Script s;
  s.on("ExportPaychex")
      .type("?TransferFolder", folder)
      .type("?CompanyID", "XY9")
      .press("?Proceed")
      .answer("Process Complete", "OK")
      .press("?Close");
  s.run([] { ExportPaychex(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("the " + folder + " folder."));
  EXPECT_TRUE(rt::fileExists(folder + "/CVT1.TXT"));
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "Paychex Transfer Folder", "", co.folder() + "/CVSetup.INI"), folder);
  rt::removeFile(co.folder() + "/CVSetup.INI");
}

TEST_F(PayrollServiceTest, TheWindowRefusesWhatTheServiceCannotTakeAndKeepsItsSettings) {
  addBatch(4);
  addLine(addEntry(4, 7, end), 7, end);
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DirectDeposit = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  TAGQUE->TAGPTR = 4;
  TAGQUE.add();
  for (const auto mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    ui::Script s(mode);
    s.on("ExportPaychex")
        .type("?TransferFolder", settings.folder)
        .press("?Proceed")
        .answer("Missing ID", "OK")
        .type("?CompanyID", "XY9")
        .type("?Division", "D7")
        .press("?Proceed")
        .answer("Export Not Written", "OK")
        .press("?Close");
    s.run([] { ExportPaychex(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("Please enter a Paychecx Company ID."));
    EXPECT_TRUE(s.shown("Employee 7 (Ann Smith) is paid by direct deposit but names no deposit account."));
    EXPECT_FALSE(rt::fileExists(settings.folder + "/CVT1.TXT"));
    EXPECT_FALSE(s.shown("Timesheets have been exported"));
    const std::string ini = co.folder() + "/CVSetup.INI";
    EXPECT_EQ(rt::getIni("Tessaly Corvane", "Paychex Company ID", "", ini), "XY9");
    EXPECT_EQ(rt::getIni("Tessaly Corvane", "Paychex Division", "", ini), "D7");
    EXPECT_EQ(rt::getIni("Tessaly Corvane", "Paychex Transfer Folder", "", ini), settings.folder);
    // the entries of an export are offered again (type-ahead)
    EXPECT_EQ(rt::getIni("ExportPaychex", "?COMPANYID", "", co.folder() + "/AutoEntry.ini"), "XY9");
    rt::removeFile(ini);
  }
}

}  // namespace
