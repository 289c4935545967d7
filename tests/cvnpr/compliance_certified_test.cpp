// The certified payroll report: the craft line figures as tables of worked examples, the data-transfer
// file's numbers and names, and the report of the demonstration year's certified jobs for a week
// against the figures computed from its detail lines and paychecks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/compliance/certified.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

Decimal certDec(const char* s) { return testfx::decimal(s); }

// ---- the figures ------------------------------------------------------------------------------

// Rates and the fringe spread of one craft line: fringes not shown, in the rate, apart.
TEST(CertifiedFigures, RatesAndTheFringeSpread) {
  struct Case {
    int mode;
    bool omit;
    const char *reg, *ovt, *earnReg, *earnOvt, *fringe, *other;
    const char *shareReg, *shareOvt, *rateReg, *rateOvt, *fringeRateReg, *fringeRateOvt, *gross;
  } cases[] = {
      // 40 regular and 10 overtime hours with 100.00 of fringes: 2.00 an hour, 80.00 and 20.00
      {1, false, "40", "10", "1200", "450", "100", "0", "80", "20", "32", "47", "0", "0", "1750"},
      {2, false, "40", "10", "1200", "450", "100", "0", "80", "20", "30", "45", "2", "2", "1750"},
      {0, false, "40", "10", "1200", "450", "100", "0", "0", "0", "30", "45", "0", "0", "1650"},
      // check information omitted: no fringe is spread
      {1, true, "40", "10", "1200", "450", "100", "0", "0", "0", "30", "45", "0", "0", "1650"},
      // hours without earnings, and other pay alone
      {0, false, "8", "0", "0", "0", "0", "25", "0", "0", "0", "0", "0", "0", "25"},
      // rates to three places: 1000 / 37.5 = 26.667
      {0, false, "37.5", "0", "1000", "0", "0", "0", "0", "0", "26.667", "0", "0", "0", "1000"},
      // a third of a fringe: 10.00 over 3 hours of each type
      {2, false, "3", "3", "90", "135", "10", "0", "5", "5", "30", "45", "1.67", "1.67", "235"},
  };
  for (const Case& c : cases) {
    cvnpr::CraftInput in;
    in.hours[0] = certDec(c.reg);
    in.hours[1] = certDec(c.ovt);
    in.earnings[0] = certDec(c.earnReg);
    in.earnings[1] = certDec(c.earnOvt);
    in.fringeTotal = certDec(c.fringe);
    in.other = certDec(c.other);
    cvnpr::CraftRates r;
    cvnpr::ComputeCraftRates(in, c.mode, c.omit, r);
    const std::string what = std::to_string(c.mode) + " " + c.reg + "/" + c.ovt;
    EXPECT_EQ(r.fringeShare[0], certDec(c.shareReg)) << what;
    EXPECT_EQ(r.fringeShare[1], certDec(c.shareOvt)) << what;
    EXPECT_EQ(r.rate[0], certDec(c.rateReg)) << what;
    EXPECT_EQ(r.rate[1], certDec(c.rateOvt)) << what;
    EXPECT_EQ(r.fringeRate[0], certDec(c.fringeRateReg)) << what;
    EXPECT_EQ(r.fringeRate[1], certDec(c.fringeRateOvt)) << what;
    EXPECT_EQ(r.gross, certDec(c.gross)) << what;
  }
  // a mode the report does not know keeps the rates of the line before
  cvnpr::CraftInput in;
  in.hours[0] = certDec("10");
  in.earnings[0] = certDec("500");
  cvnpr::CraftRates r;
  r.rate[0] = certDec("12.5");
  cvnpr::ComputeCraftRates(in, 7, false, r);
  EXPECT_EQ(r.rate[0], certDec("12.5"));
}

TEST(CertifiedFigures, PaycheckDeductionsNumbersAndDays) {
  // gross 1000 + non-taxable 50 - net 700 - SS 62 - MC 14.5 - state 40 - federal 100 - local 5 - SDI 3.5
  EXPECT_EQ(cvnpr::PaycheckDeductions(certDec("1000"), certDec("50"), certDec("700"), certDec("62"), certDec("14.5"), certDec("40"),
                                      certDec("100"), certDec("5"), certDec("3.5")),
            certDec("125"));
  for (auto [in, out] : std::vector<std::pair<const char*, const char*>>{
           {"8", "8"}, {"8.50", "8.5"}, {"1234.25", "1234.25"}, {"0", "0"}, {"-12.40", "-12.4"}, {"0.00", "0"}})
    EXPECT_EQ(cvnpr::CsvNumber(certDec(in)), out) << in;
  for (auto [d, t] : std::vector<std::pair<int, const char*>>{{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                             {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                             {22, "22nd"}, {23, "23rd"}, {31, "31st"}})
    EXPECT_EQ(cvnpr::OrdinalDay(d), t);
  // the header: 41 names
  EXPECT_EQ(std::count(cvnpr::kCertifiedCsvHeader, cvnpr::kCertifiedCsvHeader + std::string(cvnpr::kCertifiedCsvHeader).size(), ','), 40);
}

// Today's files count on, older ones of the tax id go; nothing else in the folder is touched, and a tax
// id that is not nine digits names no file and removes none.
TEST(CertifiedFigures, TheDaysFileNumbers) {
  testfx::Company co;
  const std::string dir = co.folder() + "/csv";
  ASSERT_TRUE(rt::makeFolder(dir));
  const std::vector<const char*> mine = {"123456789_001.csv", "123456789_002.csv", "123456789_005.csv"};
  // the user's own files, all of an earlier day: a timesheet export, a history, near misses of the name
  const std::vector<const char*> others = {"987654321_009.csv", "timesheets.csv",     "123456789 history.csv",
                                           "123456789_01.csv",  "123456789_0001.csv", "123456789_abc.csv",
                                           "123456789_004.csv.bak", "1234567890_003.csv"};
  for (const char* f : mine) ASSERT_TRUE(rt::writeFileAtomic(dir + "/" + f, "x"));
  for (const char* f : others) ASSERT_TRUE(rt::writeFileAtomic(dir + "/" + f, "x"));
  testfx::shell("touch -d '1 day ago' '" + dir + "/123456789_005.csv'");
  for (const char* f : others) testfx::shell("touch -d '1 day ago' '" + dir + "/" + f + "'");
  EXPECT_EQ(cvnpr::NextCsvFileName(dir, "123456789"), dir + "/123456789_003.csv");
  EXPECT_FALSE(rt::fileExists(dir + "/123456789_005.csv"));
  EXPECT_TRUE(rt::fileExists(dir + "/123456789_002.csv"));
  for (const char* f : others) EXPECT_TRUE(rt::fileExists(dir + "/" + f)) << f;
  EXPECT_EQ(cvnpr::NextCsvFileName(dir + "/none", "123456789"), dir + "/none/123456789_001.csv");
  // a tax id without its nine digits (no digits at all: every CSV file would have matched)
  for (const char* tax : {"", "12345", "1234567890"}) {
    SCOPED_TRACE(tax);
    EXPECT_FALSE(cvnpr::CsvTaxIdUsable(tax));
    cvnpr::NextCsvFileName(dir, tax);
    for (const char* f : others) EXPECT_TRUE(rt::fileExists(dir + "/" + f)) << f;
  }
  EXPECT_TRUE(cvnpr::CsvTaxIdUsable("612345678"));
}

// A clerk's files whose names differ from the report's only in the letter case of the extension: the
// day's numbering counts them, and the file is never written over one (on a system that ignores
// letter case "..._004.csv" is the clerk's "..._004.CSV"), nor is a clerk's file of an earlier day
// removed as the report's own.
TEST(CertifiedFigures, TheFileNeverReplacesAClerksFile) {
  testfx::Company co;
  const std::string dir = co.folder() + "/upper";
  ASSERT_TRUE(rt::makeFolder(dir));
  for (const char* f : {"123456789_001.csv", "123456789_002.csv", "123456789_003.CSV", "123456789_004.CSV",
                        "123456789_005.csv"})
    ASSERT_TRUE(rt::writeFileAtomic(dir + "/" + f, std::string("clerk ") + f));
  testfx::shell("touch -d '1 day ago' '" + dir + "/123456789_004.CSV' '" + dir + "/123456789_005.csv'");
  EXPECT_EQ(cvnpr::NextCsvFileName(dir, "123456789"), dir + "/123456789_004.csv");
  EXPECT_TRUE(rt::fileExists(dir + "/123456789_004.CSV"));   // not the report's: kept
  EXPECT_FALSE(rt::fileExists(dir + "/123456789_005.csv"));  // the report's of yesterday: removed
  // 004 is the clerk's: the file takes the next free number
  const std::string written = cvnpr::WriteNextCsvFile(dir, "123456789", "rows\r\n");
  EXPECT_EQ(written, dir + "/123456789_005.csv");
  EXPECT_EQ(testfx::shell("cat '" + dir + "/123456789_005.csv'"), "rows\r\n");
  for (const char* f : {"123456789_003.CSV", "123456789_004.CSV", "123456789_001.csv"})
    EXPECT_EQ(testfx::shell("cat '" + dir + "/" + f + "'"), std::string("clerk ") + f) << f;
  // every number of the day taken: nothing is written, and the user is told why
  for (int n = 6; n <= 999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/123456789_%03d.csv", n);
    ASSERT_TRUE(rt::writeFileAtomic(dir + name, "x"));
  }
  EXPECT_EQ(cvnpr::WriteNextCsvFile(dir, "123456789", "rows"), "");
  EXPECT_NE(rt::fileError().find("taken"), std::string::npos) << rt::fileError();
}

}  // namespace

namespace {

// ---- the demonstration year -------------------------------------------------------------------

// The preview's pages saved as a PDF (file), not viewed.
void savePreview(ui::Script& s, const std::string& file) {
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(file);
  s.answer("View PDF?", "&No");
}

class CertifiedDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::DemoYearCompany(company_, error);
    error_ = error;
  }
  static void TearDownTestSuite() {
    company_.reset();
    data::resetGlobals();
  }
  void SetUp() override {
    ASSERT_TRUE(built_) << error_;
    DATAPATH = company_->folder();
    INIPATH = company_->folder();
    USERID = "ABC";
    EXECPR = 1;
    COMPANYNAME = "Bluegrass Demo Builders, Inc.";
    GLO.PRINTPREVIEW = 1;
    cvnpr::GeneratePdfFlag = 0;
    EMAILME = 0;
    EXPORTME = 0;
    RXQUEUE.free();
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    // the pages of every PDF written, as page dumps by the PDF's name
    s.writePdf = [this, writer = kept_.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                                 const std::string& file, bool view) {
      std::vector<std::string>& dumps = pageDumps[rt::nameOf(file)];
      dumps.clear();
      for (const std::string& f : files) dumps.push_back(report::dumpPageFile(f));
      return writer(r, files, file, view);
    };
    fw::setReportServices(s);
    for (db::File* f : files()) fw::access(*f).Open();
    // drive C: inside the company's folder: a data-transfer folder named on it is short wherever the
    // clone and the temporary folder are (a setting keeps 60 characters of its folder)
    rt::setDriveRoot(company_->folder());
  }
  void TearDown() override {
    rt::setDriveRoot("");
    for (db::File* f : files()) fw::access(*f).Close();
    fw::setReportServices(kept_);
  }
  // A new data-transfer folder "C:\name" (on the test's own drive C:).
  static std::string transferFolder(const std::string& name) {
    const std::string folder = "C:\\" + name;
    EXPECT_TRUE(rt::makeFolder(folder)) << rt::error();
    return folder;
  }
  static std::vector<db::File*> files() {
    return {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PRDET.file(), &PRTRD.file(), &PRD.file(), &JCH.file(),
            &LL.file(), &PRC.file()};
  }

  // A certified setting of one week ending `end`; its id in REPORTFILTER.
  void addSetting(long end, const char* type = "C", const std::function<void()>& more = {}) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "Certified";
    PRLIM.ReportTitle = "Week";
    PRLIM.ReportType = type;
    PRLIM.DateFrom = end;
    PRLIM.DateTo = end;
    if (more) more();
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
  }

  // Runs the report through its preview: Generate PDF into `pdf`, and the export when asked.
  std::string run(const std::string& pdf, bool exportToo = false) {
    ui::Script s;
    auto on = s.on("PRINTPREVIEW");
    if (exportToo) on.press("?Option3");
    on.press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run(PRINTCERTSERVER);
    EXPECT_EQ(s.failure(), "");
    return testfx::shell("pdftotext -layout '" + pdf + "' -");
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  fw::ReportServices kept_;
  std::vector<std::string> exported;
  std::map<std::string, std::vector<std::string>> pageDumps;
};
std::unique_ptr<testfx::Company> CertifiedDemo::company_;
bool CertifiedDemo::built_ = false;
std::string CertifiedDemo::error_;

// A week of the demonstration year with certified work on both jobs: the period end of a paycheck
// with a line on job 2601.
long aCertifiedWeek() {
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (!db::set(PRDET.KEYJOBID, PRDET.KEYJOBID)) return 0;
  long end = 0;
  while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
    if (!PRDET.CertID.clip().empty() && rt::month(PRDET.Date) == 3) {
      end = PRDET.PeriodEndDate;
      break;
    }
  return end;
}

// One craft line as a clerk works it out from the week's detail lines and the paycheck.
struct ExpectedLine {
  std::string name, craft, check;
  Decimal day[7], ovt[7], hours, hoursO, earnings, earningsO, gross;
  Decimal transGross, federal, state, fica, deductions, net;
};

// The lines of a job and week, by employee name and check, computed from PRDETAIL, PRTRANS, PRTDED.
std::map<std::pair<std::string, std::string>, ExpectedLine> expectedLines(const std::string& job, long end) {
  std::map<std::pair<std::string, std::string>, ExpectedLine> out;
  std::vector<PRDETAIL_Record> lines;
  db::clear(PRDET.file());
  PRDET.JobID = job;
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == job)
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty()) lines.push_back(PRDET);
  for (const PRDETAIL_Record& l : lines) {
    PRTR.TransID = l.TransID;
    if (!db::get(PRTR.KEYTRANSID) || PRTR.Voided || PRTR.CheckNo.clip().find(':') != std::string::npos) continue;
    const std::string check = PRTR.CheckNo.clip();
    PRE.EmployeeID = l.EmployeeID;
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    ExpectedLine& e = out[{PRE.FullName.clip(), check}];
    e.name = PRE.FullName.clip();
    e.craft = std::string(l.CertID.view());
    e.check = check;
    const int d = static_cast<int>(long(l.Date) - (end - 6));
    Decimal reg = PRDETAIL_Record(l).RegHours, ovt = Decimal(PRDETAIL_Record(l).OvtHours) + Decimal(PRDETAIL_Record(l).PremiumHours);
    e.day[d] += reg;
    e.ovt[d] += ovt;
    e.hours += reg;
    e.hoursO += ovt;
    e.earnings += Decimal(PRDETAIL_Record(l).RegEarnings);
    e.earningsO += Decimal(PRDETAIL_Record(l).OvtEarnings) + Decimal(PRDETAIL_Record(l).PremiumEarnings);
    e.gross = e.earnings + e.earningsO;
    // the paycheck: what was deposited is paid, not deducted
    Decimal deposited;
    db::clear(PRTRD.file());
    PRTRD.TransID = l.TransID;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && long(PRTRD.TransID) == long(l.TransID)) {
        PRD.DedNumber = PRTRD.DedNumber;
        if (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit) deposited += PRTRD.Amount.value();
      }
    e.transGross = PRTR.GrossPay.value();
    e.federal = PRTR.Federal.value();
    e.state = PRTR.State.value();
    e.fica = PRTR.SSWithheld.value() + PRTR.MCWithheld.value();
    e.net = PRTR.NetPay.value() + deposited;
    e.deductions = e.transGross + PRTR.NonTaxPay.value() - e.net - e.fica - e.state - e.federal - PRTR.Local.value() -
                   PRTR.SDIWithheld.value();
  }
  return out;
}

std::string amount(const Decimal& d) { return rt::trim(rt::format(d, "@n-12.2")); }

// The words of a text line.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// The texts of a page dump, each where it stands on the page (its box's corner).
struct PageText {
  int x = 0, y = 0;
  std::string text;
};
std::vector<PageText> pageTexts(const std::string& dump) {
  std::vector<PageText> out;
  std::istringstream in(dump);
  for (std::string l; std::getline(in, l);) {
    PageText t;
    if (l.rfind("text ", 0) != 0 || std::sscanf(l.c_str(), "text %d,%d", &t.x, &t.y) != 2) continue;
    const std::size_t close = l.rfind('"'), open = l.rfind('"', close - 1);
    if (open == std::string::npos || open == close) continue;
    t.text = rt::trim(l.substr(open + 1, close - open - 1));
    out.push_back(t);
  }
  return out;
}
// Where the form of January 2025 prints its columns: the page x of each column's values, and where a
// line's parts stand below its top (its straight time, its middle, its overtime).
namespace form25 {
constexpr int kEntry = 300, kLast = 590, kFirst = 1230, kMiddle = 1740, kId = 2000, kJRA = 2490, kCraft = 2920,
              kDay1 = 3790, kDayWidth = 270, kHours = 5680, kRate = 6080, kCredit = 6520, kInLieu = 6920,
              kGross = 7340, kGrossAll = 7830, kTax = 8320, kFica = 8760, kOther = 9160, kOtherNames = 9170,
              kDeductions = 9660, kNet = 10140;
constexpr int kST = 10, kMid = 110, kOT = 200;
// its statement (page 2): a plan's hourly credit right of the plan's name, the worker's total credit
constexpr int kPlanCreditRight = 150, kTotalCredit = 450 + 9700;
}  // namespace form25

std::string textAt(const std::vector<PageText>& texts, int x, int y) {
  for (const PageText& t : texts)
    if (t.x == x && t.y == y) return t.text;
  return {};
}

// A week of each certified job: every worker's hours by day, rate, gross, deductions and net as
// computed from the detail lines and paychecks stand in the PDF's columns, net = gross - deductions on
// every line, and the CSV file's rows are the printed lines.
TEST_F(CertifiedDemo, AWeekOfTheCertifiedJobsAgainstItsDetailLines) {
  const long end = aCertifiedWeek();
  ASSERT_NE(end, 0);
  const std::string folder = transferFolder("transfer");
  addSetting(end, "C", [&] {
    PRLIM.Material = 1;
    PRLIM.W2Filename = folder;
  });
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  ui::Script s;
  savePreview(s, company_->folder() + "/cert.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/cert.pdf' -");
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  const auto expected = expectedLines("2601", end);
  ASSERT_GE(expected.size(), 3u);
  for (const auto& [key, e] : expected) {
    SCOPED_TRACE(e.name + " " + e.check);
    // the employee's name line, then the craft's heading, its regular and its overtime line
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(e.name) != 0) ++at;
    ASSERT_LT(at + 4, lines.size());
    std::size_t reg = at;
    while (reg < lines.size() && lines[reg].find("Regular:") == std::string::npos) ++reg;
    ASSERT_LT(reg + 1, lines.size());
    const std::vector<std::string> r = words(lines[reg].substr(lines[reg].find("Regular:")));
    const std::vector<std::string> o = words(lines[reg + 1].substr(lines[reg + 1].find("Overtime:")));
    // Regular: 7 days, total, rate, gross, then the paycheck's gross, federal, state, local, FICA, deductions, net
    ASSERT_EQ(r.size(), 18u) << lines[reg];
    for (int d = 0; d < 7; ++d) {
      EXPECT_EQ(r[1 + d], amount(e.day[d])) << "day " << d + 1;
      EXPECT_EQ(o[1 + d], amount(e.ovt[d])) << "day " << d + 1;
    }
    EXPECT_EQ(r[8], amount(e.hours));
    EXPECT_EQ(o[8], amount(e.hoursO));
    EXPECT_EQ(r[9], rt::trim(rt::format((e.earnings / e.hours).round(3), "@n-9.3")));
    EXPECT_EQ(r[10], amount(e.gross));
    EXPECT_EQ(r[11], amount(e.transGross));
    EXPECT_EQ(r[12], amount(e.federal));
    EXPECT_EQ(r[13], amount(e.state));
    EXPECT_EQ(r[15], amount(e.fica));
    EXPECT_EQ(r[16], amount(e.deductions));
    EXPECT_EQ(r[17], amount(e.net));
    // every deduction and withholding comes off the gross and leaves the net
    EXPECT_EQ(testfx::decimal(rt::replaceAll(r[11], ",", "").c_str()) -
                  testfx::decimal(rt::replaceAll(r[12], ",", "").c_str()) -
                  testfx::decimal(rt::replaceAll(r[13], ",", "").c_str()) -
                  testfx::decimal(rt::replaceAll(r[14], ",", "").c_str()) -
                  testfx::decimal(rt::replaceAll(r[15], ",", "").c_str()) -
                  testfx::decimal(rt::replaceAll(r[16], ",", "").c_str()),
              testfx::decimal(rt::replaceAll(r[17], ",", "").c_str()));
    EXPECT_NE(lines[reg + 2].find("CK# " + e.check), std::string::npos) << lines[reg + 2];
  }
  // the job-week's totals: the sums of its lines
  Decimal hours, gross, transGross, federal, net;
  for (const auto& [key, e] : expected) {
    hours += e.hours;
    gross += e.gross;
    transGross += e.transGross;
    federal += e.federal;
    net += e.net;
  }
  std::size_t t = 0;
  while (t < lines.size() && lines[t].find("Totals this Job") == std::string::npos) ++t;
  while (t < lines.size() && lines[t].find("Regular:") == std::string::npos) ++t;
  ASSERT_LT(t, lines.size());
  const std::vector<std::string> totals = words(lines[t].substr(lines[t].find("Regular:")));
  ASSERT_EQ(totals.size(), 17u) << lines[t];
  EXPECT_EQ(totals[8], amount(hours));
  EXPECT_EQ(totals[9], amount(gross));
  EXPECT_EQ(totals[10], amount(transGross));
  EXPECT_EQ(totals[11], amount(federal));
  EXPECT_EQ(totals[16], amount(net));
  // the data-transfer file: a header and one row per printed line with earnings
  std::vector<rt::DirEntry> files = rt::listFolder(folder + "/*.csv");
  ASSERT_EQ(files.size(), 1u);
  std::string csv;
  ASSERT_TRUE(rt::readFile(folder + "/" + files[0].name, csv));
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), cvnpr::kCertifiedCsvHeader);
  std::vector<std::string> rows;
  for (std::size_t p = 0, q; (q = csv.find("\r\n", p)) != std::string::npos; p = q + 2) rows.push_back(csv.substr(p, q - p));
  std::size_t matched = 0;
  for (const auto& [key, e] : expected) {
    for (const std::string& row : rows) {
      if (row.find("\"" + e.craft.substr(0, e.craft.find(' ')) + "\"") == std::string::npos) continue;
      std::vector<std::string> f;
      for (std::size_t p = 0;;) {
        std::size_t c = row.find(',', p);
        f.push_back(row.substr(p, c == std::string::npos ? std::string::npos : c - p));
        if (c == std::string::npos) break;
        p = c + 1;
      }
      ASSERT_EQ(f.size(), 41u) << row;
      const std::string last = e.name.substr(e.name.rfind(' ') + 1);
      if (f[2] != "\"" + last + "\"") continue;
      ++matched;
      EXPECT_EQ(f[3].substr(0, 8), "\"000-00-");
      for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(f[6 + 3 * d], cvnpr::CsvNumber(e.day[d])) << row;
        EXPECT_EQ(f[7 + 3 * d], cvnpr::CsvNumber(e.ovt[d])) << row;
      }
      EXPECT_EQ(f[30], cvnpr::CsvNumber(e.hours));
      EXPECT_EQ(f[34], cvnpr::CsvNumber(e.federal));
      EXPECT_EQ(f[39], cvnpr::CsvNumber(e.transGross));
      EXPECT_EQ(f[40], cvnpr::CsvNumber(e.net));
    }
  }
  EXPECT_EQ(matched, expected.size());
  EXPECT_EQ(rows.size(), expected.size() + 1);
  // the file was shown
  EXPECT_EQ(launcher.requests().size(), 1u);
}


// A paycheck with two crafts on the job in the week: the job's totals count its federal tax and its
// gross once.
TEST_F(CertifiedDemo, APaycheckOfTwoCraftsCountsOnceInTheJobTotals) {
  const long end = aCertifiedWeek();
  // the week's certified lines on 2601 by paycheck; a second craft used in the week
  std::map<long, std::vector<unsigned long>> lines;
  std::set<std::string> crafts;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty() &&
          !PRDET.RegEarnings.value().isZero()) {
        lines[PRDET.TransID].push_back(PRDET.RecordID);
        crafts.insert(PRDET.CertID.clip());
      }
  ASSERT_FALSE(lines.empty());
  ASSERT_GE(crafts.size(), 2u);
  // a second line of a paycheck, copied from its first under another craft (taken off at the end)
  PRDET.RecordID = lines.begin()->second.front();
  ASSERT_TRUE(db::get(PRDET.KEYRECORDID));
  const std::string craft = PRDET.CertID.clip();
  const PRDETAIL_Record copy = PRDET;
  ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
  const unsigned long record = PRDET.RecordID;
  static_cast<PRDETAIL_Record&>(PRDET) = copy;
  PRDET.RecordID = record;
  PRDET.CertID = *crafts.begin() != craft ? *crafts.begin() : *crafts.rbegin();
  ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
  struct Added {
    ~Added() {
      PRDET.RecordID = record;
      if (db::get(PRDET.KEYRECORDID)) db::del(PRDET.file());
    }
    unsigned long record;
  } added{record};
  // the clerk's sums over the week's paychecks
  Decimal federal, transGross;
  for (const auto& [t, l] : lines) {
    PRTR.TransID = static_cast<std::int32_t>(t);
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    federal += PRTR.Federal.value();
    transGross += PRTR.GrossPay.value();
  }
  addSetting(end, "C", [] {
    PRLIM.SelectedJobs = 1;
    PRLIM.JobFrom = "2601";
    PRLIM.JobTo = "2601";
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/twocrafts.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/twocrafts.pdf' -");
  std::istringstream in(text);
  std::string totals;
  bool inTotals = false;
  for (std::string l; std::getline(in, l);) {
    if (l.find("Totals this Job") != std::string::npos) inTotals = true;
    if (inTotals && l.find("Regular:") != std::string::npos) {
      totals = l;
      break;
    }
  }
  ASSERT_FALSE(totals.empty()) << text;
  const std::vector<std::string> t = words(totals.substr(totals.find("Regular:")));
  ASSERT_EQ(t.size(), 17u) << totals;
  EXPECT_EQ(t[10], amount(transGross)) << totals;
  EXPECT_EQ(t[11], amount(federal)) << totals;
}

// A worker's name holding a double quote: the data-transfer row keeps its 41 columns, the quote
// doubled inside the quoted name.
TEST_F(CertifiedDemo, ADataTransferRowKeepsAQuoteInAName) {
  const long end = aCertifiedWeek();
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  std::uint16_t emp = 0;
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601" && emp == 0)
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty() &&
          !PRDET.RegEarnings.value().isZero())
        emp = PRDET.EmployeeID;
  ASSERT_NE(emp, 0);
  PRE.EmployeeID = emp;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string middle = PRE.Middle.clip(), last = PRE.LastName.clip();
  PRE.Middle = "\"Red\"";
  ASSERT_TRUE(db::put(PRE.file()));
  const std::string folder = transferFolder("quoted");
  addSetting(end, "C", [&] {
    PRLIM.Material = 1;
    PRLIM.W2Filename = folder;
  });
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  ui::Script s;
  savePreview(s, company_->folder() + "/quoted.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  PRE.EmployeeID = emp;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.Middle = middle;
  ASSERT_TRUE(db::put(PRE.file()));
  ASSERT_EQ(s.failure(), "");
  std::vector<rt::DirEntry> files = rt::listFolder(folder + "/*.csv");
  ASSERT_EQ(files.size(), 1u);
  std::string csv;
  ASSERT_TRUE(rt::readFile(folder + "/" + files[0].name, csv));
  std::size_t rows = 0;
  for (std::size_t p = csv.find("\r\n") + 2, e; (e = csv.find("\r\n", p)) != std::string::npos; p = e + 2) {
    // the row read as a CSV reader does: quoted fields, "" a quote inside
    const std::string row = csv.substr(p, e - p);
    std::vector<std::string> f(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const char c = row[i];
      if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') f.back() += c, ++i;
      else if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) f.emplace_back();
      else f.back() += c;
    }
    EXPECT_EQ(f.size(), 41u) << row;
    if (f.size() < 3 || f[2] != last) continue;
    EXPECT_EQ(f[1], "\"Red\"") << row;
    ++rows;
  }
  EXPECT_GE(rows, 1u);
}

}  // namespace

namespace {

// The line of a text that holds `what`, or "".
std::string lineWith(const std::string& text, const std::string& what) {
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (l.find(what) != std::string::npos) return l;
  return "";
}

// The day the report is printed (the edition of Form WH-347 in force), for as long as it lives.
struct PrintingDay {
  explicit PrintingDay(long day) { rt::setTestClock(day, rt::makeTime(10, 0)); }
  ~PrintingDay() { rt::clearTestClock(); }
  PrintingDay(const PrintingDay&) = delete;
  PrintingDay& operator=(const PrintingDay&) = delete;
};

// Whether a page of a report's page dumps holds both texts (each a whole text of the page).
bool aPageWithBoth(const std::vector<std::string>& dumps, const std::string& text, const std::string& other) {
  for (const std::string& d : dumps) {
    bool one = false, two = false;
    for (const PageText& t : pageTexts(d)) {
      one = one || t.text == text;
      two = two || t.text == other;
    }
    if (one && two) return true;
  }
  return false;
}

std::uint16_t payrollNumberOf(const char* job) {
  JCH.JobID = job;
  return db::get(JCH.KEYJOBID) ? std::uint16_t(JCH.PayrollNumber) : std::uint16_t(0);
}
void setPayrollNumber(const char* job, std::uint16_t n) {
  JCH.JobID = job;
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  JCH.PayrollNumber = n;
  ASSERT_TRUE(db::put(JCH.file()));
}

// A one-week run with the traditional statement: one statement per job-week with work, its
// withholdings and itemized deductions as summed from the week's paychecks, the job's payroll number;
// once the statement went to a PDF the numbers of the jobs with work move on by one.
TEST_F(CertifiedDemo, TheStatementOfAWeekAndThePayrollNumbers) {
  const long end = aCertifiedWeek();
  setPayrollNumber("2601", 12);
  setPayrollNumber("2602", 7);
  addSetting(end, "C", [] {
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 0;
  });
  // the week's paychecks on job 2601: withholdings and deductions other than deposits and assessments
  std::set<long> checks;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty())
        checks.insert(PRDET.TransID);
  Decimal federal, state;
  std::map<std::string, Decimal> deductions;
  for (long t : checks) {
    PRTR.TransID = static_cast<std::int32_t>(t);
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    federal += PRTR.Federal.value();
    state += PRTR.State.value();
    db::clear(PRTRD.file());
    PRTRD.TransID = static_cast<std::int32_t>(t);
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && long(PRTRD.TransID) == t) {
        PRD.DedNumber = PRTRD.DedNumber;
        ASSERT_TRUE(db::get(PRD.KEYDEDNUMBER));
        if (!PRD.DirectDeposit && !PRD.CertPRAssessment) deductions[PRD.Description.clip()] += PRTRD.Amount.value();
      }
  }
  ASSERT_FALSE(deductions.empty());
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");   // the report itself only looked at
  savePreview(s, company_->folder() + "/statement.pdf");
  s.on("UpdatePayrollNumber").press("?Continue");   // as offered: the jobs with work
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/statement.pdf' -");
  // one statement: the one job-week with work
  EXPECT_EQ(testfx::shell("pdfinfo '" + company_->folder() + "/statement.pdf' | sed -n 's/^Pages: *//p'"), "1\n");
  EXPECT_NE(lineWith(text, "FEDERAL WH").find(amount(federal)), std::string::npos) << text;
  EXPECT_NE(lineWith(text, "STATE WH").find(amount(state)), std::string::npos) << text;
  for (const auto& [name, sum] : deductions)
    EXPECT_NE(lineWith(text, name).find(amount(sum)), std::string::npos) << name << "\n" << text;
  EXPECT_NE(lineWith(text, "PAYROLL NUMBER:").find("12"), std::string::npos) << text;
  EXPECT_NE(text.find("Federal Courthouse Annex; project or contract #GS-04P-26-LLC-0012"), std::string::npos);
  EXPECT_NE(text.find("63 Stat. 108;"), std::string::npos);
  // the job's exception lines
  EXPECT_NE(lineWith(text, "Carpenter Apprentice").find("Registered program, 60% rate"), std::string::npos) << text;
  EXPECT_NE(lineWith(text, "Electrician Helper").find("Approved by the officer"), std::string::npos);
  // 2601 had work and moves on; 2602 had none this week
  EXPECT_EQ(payrollNumberOf("2601"), 13);
  EXPECT_EQ(payrollNumberOf("2602"), 7);
}

// A run of two weeks over both certified jobs with a starting payroll number: each job's statements
// carry the numbers its payroll pages carry (the first week the starting number, the second one more),
// whichever job comes first.
TEST_F(CertifiedDemo, StatementsOfSeveralWeeksNumberedByTheirJobsWeeks) {
  const long end = aCertifiedWeek();
  addSetting(end - 7, "C", [end] {
    PRLIM.DateTo = end;
    PRLIM.W2Year = 100;
    PRLIM.PrintInactive = 1;   // the weeks without work keep their statements
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 0;
  });
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  savePreview(s, company_->folder() + "/statements.pdf");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/statements.pdf' -");
  // per page (in job order, each job's weeks in date order): the payroll number and the job
  std::vector<std::pair<std::string, std::string>> pages;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l, '\f');) {
    const std::string number = lineWith(l, "PAYROLL NUMBER:");
    if (number.empty()) continue;
    const std::string job = l.find("Federal Courthouse Annex") != std::string::npos ? "2601" : "2602";
    pages.emplace_back(job, words(number.substr(number.find("PAYROLL NUMBER:") + 15)).at(0));
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"2601", "100"}, {"2601", "101"}, {"2602", "100"}, {"2602", "101"}};
  EXPECT_EQ(pages, expected) << text;
}

// A deduction numbered above 255 keeps its own line on the statement (its description and amount),
// not merged into the deduction whose number shares its low byte.
TEST_F(CertifiedDemo, AStatementKeepsADeductionNumberedAbove255) {
  const long end = aCertifiedWeek();
  long check = 0;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601" && check == 0)
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty()) check = PRDET.TransID;
  ASSERT_NE(check, 0);
  // deduction 257 on one of the week's paychecks (taken off again at the end)
  struct Added {
    ~Added() {
      db::clear(PRD.file());
      PRD.DedNumber = 257;
      if (db::get(PRD.KEYDEDNUMBER)) db::del(PRD.file());
      if (record != 0) {
        db::clear(PRTRD.file());
        PRTRD.RecordID = record;
        if (db::get(PRTRD.KEYRECORDID)) db::del(PRTRD.file());
      }
    }
    unsigned long record = 0;
  } added;
  db::clear(PRD.file());
  PRD.DedNumber = 257;
  PRD.Description = "Tool Loan";
  ASSERT_TRUE(db::add(PRD.file())) << rt::error();
  db::clear(PRTRD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
  PRTRD.TransID = static_cast<std::int32_t>(check);
  PRTRD.DedNumber = 257;
  PRTRD.Amount = certDec("17.35");
  ASSERT_TRUE(db::add(PRTRD.file())) << rt::error();
  added.record = PRTRD.RecordID;
  addSetting(end, "C", [] {
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 0;
  });
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  savePreview(s, company_->folder() + "/statement257.pdf");
  s.on("UpdatePayrollNumber").press("?Continue");
  const std::uint16_t number = payrollNumberOf("2601");
  s.run(PRINTCERTSERVER);
  setPayrollNumber("2601", number);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/statement257.pdf' -");
  EXPECT_NE(lineWith(text, "Tool Loan").find("17.35"), std::string::npos) << text;
}

// More deductions in a week than the statement has lines: the last line takes the rest ("OTHER
// DEDUCTIONS"), so every amount is on the statement.
TEST_F(CertifiedDemo, AStatementWithMoreDeductionsThanLinesLeavesNoneOut) {
  const long end = aCertifiedWeek();
  long check = 0;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601" && check == 0)
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty()) check = PRDET.TransID;
  ASSERT_NE(check, 0);
  // eighteen deductions 901 to 918 of 100.01 to 100.18 on one of the week's paychecks (taken off at the end)
  struct Added {
    ~Added() {
      for (int n = 901; n <= 918; ++n) {
        db::clear(PRD.file());
        PRD.DedNumber = static_cast<std::uint16_t>(n);
        if (db::get(PRD.KEYDEDNUMBER)) db::del(PRD.file());
      }
      for (unsigned long r : records) {
        db::clear(PRTRD.file());
        PRTRD.RecordID = r;
        if (db::get(PRTRD.KEYRECORDID)) db::del(PRTRD.file());
      }
    }
    std::vector<unsigned long> records;
  } added;
  Decimal mine;
  std::vector<std::string> names;
  for (int n = 901; n <= 918; ++n) {
    db::clear(PRD.file());
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    names.push_back("Extra Item " + std::to_string(n));
    PRD.Description = names.back();
    ASSERT_TRUE(db::add(PRD.file())) << rt::error();
    db::clear(PRTRD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
    PRTRD.TransID = static_cast<std::int32_t>(check);
    PRTRD.DedNumber = static_cast<std::uint16_t>(n);
    PRTRD.Amount = certDec(("100." + std::to_string(n - 900 < 10 ? 0 : 1) + std::to_string((n - 900) % 10)).c_str());
    mine += PRTRD.Amount.value();
    ASSERT_TRUE(db::add(PRTRD.file())) << rt::error();
    added.records.push_back(PRTRD.RecordID);
  }
  addSetting(end, "C", [] {
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 0;
  });
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  savePreview(s, company_->folder() + "/statement-full.pdf");
  s.on("UpdatePayrollNumber").press("?Continue");
  const std::uint16_t number = payrollNumberOf("2601");
  s.run(PRINTCERTSERVER);
  setPayrollNumber("2601", number);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/statement-full.pdf' -");
  auto lastAmount = [](const std::string& line) {
    std::vector<std::string> w = words(line);
    std::string n = w.empty() ? "0" : w.back();
    n.erase(std::remove(n.begin(), n.end(), ','), n.end());
    return certDec(n.c_str());
  };
  // the amounts of my deductions printed on their own lines, and the line of the rest
  Decimal printed;
  for (const std::string& name : names)
    if (const std::string l = lineWith(text, name); !l.empty()) printed += lastAmount(l);
  const std::string rest = lineWith(text, "OTHER DEDUCTIONS");
  ASSERT_FALSE(rest.empty()) << text;
  // the rest holds at least what of mine has no line of its own
  EXPECT_GE((lastAmount(rest) + printed - mine).toDouble(), 0.0) << text;
  EXPECT_GT(lastAmount(rest).toDouble(), 0.0);
}

// The payroll numbers move on only when the pages went out: a report only looked at in the preview
// offers nothing.
TEST_F(CertifiedDemo, APreviewOnlyOffersNoPayrollNumberAdvance) {
  const long end = aCertifiedWeek();
  setPayrollNumber("2601", 12);
  addSetting(end);
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(payrollNumberOf("2601"), 12);
  EXPECT_EQ(GLOBALRESPONSE, 1);
}

// The advance offered after a run over one job: "only for jobs on which work was performed" leaves a
// certified job outside the run's selection as it was.
TEST_F(CertifiedDemo, TheAdvanceLeavesJobsOutsideTheRun) {
  const long end = aCertifiedWeek();
  setPayrollNumber("2601", 12);
  setPayrollNumber("2602", 7);
  addSetting(end, "C", [] {
    PRLIM.SelectedJobs = 1;
    PRLIM.JobFrom = "2602";
    PRLIM.JobTo = "2602";
    PRLIM.PrintInactive = 1;
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/only2602.pdf");
  s.on("UpdatePayrollNumber").press("?Continue");   // as offered
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);   // the advance was offered and taken
  EXPECT_EQ(payrollNumberOf("2601"), 12);   // not in the run
  EXPECT_EQ(payrollNumberOf("2602"), 7);    // in the run, no work that week
}

// Another module starts a certified run as the suite does, with the setting's id alone in REPORTFILTER:
// the settings table closed and its buffer empty. The run reads the setting itself: a monthly progress
// setting prints the monthly report; a week of all certified jobs prints its statements of compliance
// and then offers the payroll number advance.
TEST_F(CertifiedDemo, ARunStartedWithTheSettingsIdAlone) {
  const long end = aCertifiedWeek();
  const long from = rt::date(3, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  auto closeSettings = [] {
    db::clear(PRLIM.file());
    while (fw::access(PRLIM.file()).OpenCount() > 0) fw::access(PRLIM.file()).Close();
    ASSERT_FALSE(PRLIM.file().isOpen());
  };
  addSetting(to, "M", [&] { PRLIM.DateFrom = from; });
  closeSettings();
  {
    ui::Script s;
    savePreview(s, company_->folder() + "/byid-progress.pdf");
    s.run(PRINTCERTSERVER);
    ASSERT_EQ(s.failure(), "");
    const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/byid-progress.pdf' -");
    EXPECT_NE(text.find("Grand Total"), std::string::npos) << text;
  }
  fw::access(PRLIM.file()).Open();
  addSetting(end, "W", [] {
    PRLIM.SelectedJobs = 0;   // "ALL Certified Jobs"
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 2;
  });
  const std::uint16_t before = payrollNumberOf("2601"), before2602 = payrollNumberOf("2602");
  closeSettings();
  ui::Script s;
  savePreview(s, company_->folder() + "/byid-form.pdf");
  savePreview(s, company_->folder() + "/byid-statement.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseWorked").press("?Continue");
  s.run(PRINTCERTSERVER);
  fw::access(PRLIM.file()).Open();
  ASSERT_EQ(s.failure(), "");
  const std::string statement = testfx::shell("pdftotext -layout '" + company_->folder() + "/byid-statement.pdf' -");
  EXPECT_NE(statement.find("Federal Courthouse Annex"), std::string::npos) << statement;
  EXPECT_EQ(payrollNumberOf("2601"), before + 1);
  setPayrollNumber("2601", before);
  setPayrollNumber("2602", before2602);
}

// The WH-347 layout: a week without work on the other job says so on the form (the workers' lines are
// checked column by column below); the WH-347 statement of a week before 2025, the page of 2008, cites
// 63 Stat. 108, and the same run's statements print on the Florida DOT form.
TEST_F(CertifiedDemo, TheFormLayoutAndItsStatement) {
  const long end = aCertifiedWeek();
  addSetting(end, "W", [] {
    PRLIM.PrintInactive = 1;
    PRLIM.PriorYear = 2;
  });
  {
    ui::Script s;
    savePreview(s, company_->folder() + "/form.pdf");
    s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
    s.run(PRINTCERTSERVER);
    ASSERT_EQ(s.failure(), "");
  }
  const std::string form = testfx::shell("pdftotext -layout '" + company_->folder() + "/form.pdf' -");
  EXPECT_NE(form.find("VA Clinic Renovation"), std::string::npos);
  EXPECT_NE(form.find("No Work Performed"), std::string::npos);
  // the week without work says so, without a line of totals of nothing above it
  EXPECT_TRUE(aPageWithBoth(pageDumps["form.pdf"], "TOTALS", "Federal Courthouse Annex"));
  EXPECT_FALSE(aPageWithBoth(pageDumps["form.pdf"], "TOTALS", "No Work Performed"));
  // a week of 2024 (no work on either job), printed while the Department still takes the form of
  // 2008: that form, with its job total band, stated on the statement of 2008
  PrintingDay lastDay(rt::date(9, 30, 2026));
  addSetting(rt::date(3, 9, 2024), "W", [] {
    PRLIM.PrintInactive = 1;
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 2;
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/form-2024.pdf");
  savePreview(s, company_->folder() + "/form-statement.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  EXPECT_TRUE(aPageWithBoth(pageDumps["form-2024.pdf"], "Rev. Dec. 2008", "No Work Performed"));
  const std::string statement = testfx::shell("pdftotext -layout '" + company_->folder() + "/form-statement.pdf' -");
  EXPECT_NE(statement.find("63 Stat. 108"), std::string::npos) << statement;
  EXPECT_EQ(statement.find("63 Start. 108"), std::string::npos);
  EXPECT_NE(statement.find("commencing on the 3rd day of March, 2024"), std::string::npos) << statement;
  EXPECT_EQ(statement.find("Rev. January 2025"), std::string::npos);
  // the last week of 2024 and the first of 2025 in one run: each job's statements on the page of their
  // own form, the 2008 statement upright, the page 2 of 2025 across
  {
    addSetting(rt::date(12, 28, 2024), "W", [] {
      PRLIM.DateTo = rt::date(1, 4, 2025);
      PRLIM.W2Year = 1;
      PRLIM.PrintInactive = 1;
      PRLIM.PrintStatementOfCompliance = 1;
      PRLIM.General = 2;
    });
    ui::Script t;
    t.on("PRINTPREVIEW").press("?Close");
    savePreview(t, company_->folder() + "/turn-statement.pdf");
    t.run(PRINTCERTSERVER);
    ASSERT_EQ(t.failure(), "");
    const std::string pdf = company_->folder() + "/turn-statement.pdf";
    for (int page = 1; page <= 4; ++page) {
      SCOPED_TRACE(page);
      const std::vector<std::string> size =
          words(lineWith(testfx::shell("pdfinfo -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "'"),
                         "size:"));
      ASSERT_GE(size.size(), 6u);
      const std::string text = testfx::shell("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
      const bool of2025 = page % 2 == 0;   // per job: the week of 2024, then the week of 2025
      EXPECT_EQ(size[3] + " x " + size[5], of2025 ? "792 x 612" : "612 x 792");
      EXPECT_EQ(text.find("I certify the following:") != std::string::npos, of2025) << text;
      EXPECT_EQ(text.find("63 Stat. 108") != std::string::npos, !of2025) << text;
    }
  }
  // the same run's statements on the Florida DOT form
  PRLIM.LimitID = static_cast<std::uint32_t>(std::stoul(REPORTFILTER.clip()));
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  PRLIM.General = 3;
  ASSERT_TRUE(db::put(PRLIM.file()));
  ui::Script f;
  savePreview(f, company_->folder() + "/florida.pdf");
  f.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  f.run(PrintCompliance347);
  ASSERT_EQ(f.failure(), "");
  const std::string florida = testfx::shell("pdftotext -layout '" + company_->folder() + "/florida.pdf' -");
  EXPECT_NE(florida.find("STATE OF FLORIDA DEPARTMENT OF TRANSPORTATION"), std::string::npos) << florida;
  EXPECT_NE(florida.find("Federal Courthouse Annex"), std::string::npos);
}

}  // namespace

namespace {

// The monthly progress report of March: each worker's hours on each certified job as summed from the
// detail lines of the month's pay periods, the job totals and the grand total; no dates, no report.
TEST_F(CertifiedDemo, TheMonthlyProgressReportOfMarch) {
  const long from = rt::date(3, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  std::map<std::pair<std::string, std::uint16_t>, Decimal> hours;   // (job, employee) over every craft
  std::map<std::string, Decimal> jobHours;
  Decimal grand;
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file())) {
      if (long(PRDET.PeriodEndDate) < from || long(PRDET.PeriodEndDate) > to) continue;
      const std::string job = PRDET.JobID.clip();
      if (job != "2601" && job != "2602") continue;
      const Decimal h = PRDET.RegHours.value() + PRDET.OvtHours.value();
      hours[{job, PRDET.EmployeeID}] += h;
      jobHours[job] += h;
      grand += h;
    }
  ASSERT_FALSE(hours.empty());
  addSetting(to, "M", [&] { PRLIM.DateFrom = from; });
  ui::Script s;
  savePreview(s, company_->folder() + "/progress.pdf");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(PDFFILENAME.clip(), company_->folder() + "/progress.pdf");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/progress.pdf' -");
  for (const auto& [job, h] : jobHours)
    EXPECT_NE(lineWith(text, "Job (" + job + ") Totals:").find(amount(h)), std::string::npos) << job << "\n" << text;
  EXPECT_NE(lineWith(text, "Grand Total").find(amount(grand)), std::string::npos) << text;
  // a worker with one craft: his line names him with his number and shows his hours
  for (const auto& [key, h] : hours) {
    PRE.EmployeeID = key.second;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    const std::string l = lineWith(text, PRE.FullName.clip());
    ASSERT_NE(l.find("(" + std::to_string(key.second) + ")"), std::string::npos) << l;
    EXPECT_NE(l.find(rt::trim(rt::format(Decimal(PRE.SSN), "@p###-##-####p"))), std::string::npos) << l;
    EXPECT_NE(l.find(amount(h)), std::string::npos) << l;
    break;
  }
  // without a first date nothing is printed
  addSetting(to, "M", [] { PRLIM.DateFrom = 0; });
  ui::Script n;
  n.run(PRINTCERTSERVER);
  ASSERT_EQ(n.failure(), "");
  EXPECT_TRUE(n.shown("you must insert a date in the both the Pay Period beginning field"));
}

// The monthly progress report with crafts chosen by list: only the listed craft's hours are reported.
TEST_F(CertifiedDemo, TheMonthlyProgressReportTakesTheCraftList) {
  const long from = rt::date(3, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  std::map<std::string, std::map<std::string, Decimal>> byCraft;   // craft -> job -> hours
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file())) {
      if (long(PRDET.PeriodEndDate) < from || long(PRDET.PeriodEndDate) > to) continue;
      const std::string job = PRDET.JobID.clip();
      if ((job != "2601" && job != "2602") || PRDET.CertID.clip().empty()) continue;
      byCraft[PRDET.CertID.clip()][job] += PRDET.RegHours.value() + PRDET.OvtHours.value();
    }
  ASSERT_GE(byCraft.size(), 2u);
  const std::string craft = byCraft.begin()->first;
  Decimal grand;
  for (const auto& [job, h] : byCraft[craft]) grand += h;
  addSetting(to, "M", [&] {
    PRLIM.DateFrom = from;
    PRLIM.SelectedCertID = 2;
  });
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = PRLIM.LimitID;
  LL.FieldName = "CertifiedCraft";
  LL.StringValue = craft;
  ASSERT_TRUE(db::add(LL.file()));
  ui::Script s;
  savePreview(s, company_->folder() + "/progress-craft.pdf");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/progress-craft.pdf' -");
  for (const auto& [job, h] : byCraft[craft])
    EXPECT_NE(lineWith(text, "Job (" + job + ") Totals:").find(amount(h)), std::string::npos) << job << "\n" << text;
  EXPECT_NE(lineWith(text, "Grand Total").find(amount(grand)), std::string::npos) << text;
}

}  // namespace

namespace {

// The run on a setting REPORTFILTER does not name: nothing printed, the note counts the jobs, and the
// caller still hears 1.
TEST_F(CertifiedDemo, NothingToPrintCountsTheJobs) {
  const long long jobs = db::records(JCH.file());
  ASSERT_GT(jobs, 2);
  db::clear(PRLIM.file());
  PRLIM.ReportType = "C";
  REPORTFILTER = "999999";
  ui::Script s;
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].caption, "Nothing to Print...");
  EXPECT_EQ(s.messages()[0].text, "Your Limits have excluded data from all " + std::to_string(jobs) + " jobs!");
  EXPECT_EQ(GLOBALRESPONSE, 1);
}

// DD Form 879: the payment date prompt offers the check date of the run's paychecks; the date the user
// gives is the one printed.
TEST_F(CertifiedDemo, TheDDForm879TakesThePaymentDateConfirmed) {
  const long end = aCertifiedWeek();
  addSetting(end, "C", [] {
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 1;
  });
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  s.on("GetPaymentDate").type("?MOD:PAYMENTDATE", "03/20/26").press("?OK");
  savePreview(s, company_->folder() + "/879.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/879.pdf' -");
  EXPECT_NE(text.find("03/20/26"), std::string::npos) << text;
  EXPECT_NE(text.find("I, Ruth Calloway (Payroll Manager), do hereby state"), std::string::npos) << text;
  EXPECT_NE(text.find("DD FORM 879"), std::string::npos);
}

}  // namespace

namespace {

// The setting's selections choose the workers printed: the employees of the week's lines on the
// certified jobs that pass the job, craft and employee choices, and no other.
TEST_F(CertifiedDemo, SelectionsChooseTheWorkers) {
  const long end = aCertifiedWeek();
  struct Line {
    std::string job, craft;
    std::uint16_t emp;
  };
  std::vector<Line> week;
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file()))
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty())
        week.push_back({PRDET.JobID.clip(), PRDET.CertID.clip(), PRDET.EmployeeID});
  // a range holding the first half of the week's workers on job 2601
  std::vector<std::uint16_t> ids;
  for (const Line& l : week)
    if (l.job == "2601") ids.push_back(l.emp);
  std::sort(ids.begin(), ids.end());
  ASSERT_GE(ids.size(), 2u);
  const std::uint16_t lo = ids.front(), hi = ids[ids.size() / 2 - 1];
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<bool(const Line&)> keeps;
  } cases[] = {
      {"electricians", [] { PRLIM.SelectedCertID = 1; PRLIM.CertIDFrom = "ELEC"; PRLIM.CertIDTo = "ELEC"; },
       [](const Line& l) { return l.craft == "ELEC"; }},
      {"a range of employees", [&] { PRLIM.SelectedEmployees = 1; PRLIM.EmployeeFrom = lo; PRLIM.EmployeeTo = hi; },
       [&](const Line& l) { return l.emp >= lo && l.emp <= hi; }},
      {"job 2602 by list", [] { PRLIM.SelectedJobs = 2; },
       [](const Line& l) { return l.job == "2602"; }},
  };
  int checked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addSetting(end, "C", c.set);
    // the list of jobs
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = "JobID";
    LL.StringValue = "2602";
    ASSERT_TRUE(db::add(LL.file()));
    std::set<std::string> want, unwanted;
    for (const Line& l : week) {
      if (l.job != "2601" && l.job != "2602") continue;
      PRE.EmployeeID = l.emp;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      (c.keeps(l) ? want : unwanted).insert(PRE.FullName.clip());
    }
    for (const std::string& n : want) unwanted.erase(n);
    ui::Script s;
    savePreview(s, company_->folder() + "/selection.pdf");
    s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
    s.run(PRINTCERTSERVER);
    if (want.empty()) continue;   // nothing of that choice this week
    ++checked;
    ASSERT_FALSE(unwanted.empty());
    ASSERT_EQ(s.failure(), "");
    const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/selection.pdf' -");
    for (const std::string& n : want) EXPECT_NE(text.find(n), std::string::npos) << n;
    for (const std::string& n : unwanted) EXPECT_EQ(text.find(n), std::string::npos) << n;
  }
  EXPECT_GE(checked, 2);
}

}  // namespace

namespace {

// Fringes apart from the rate: each line's fringe, spread over its hours, prints as its own rate and
// joins the line's gross; the paycheck's employer fringes are itemized under it.
TEST_F(CertifiedDemo, FringesApartFromTheRateAndItemized) {
  const long end = aCertifiedWeek();
  addSetting(end, "C", [] {
    PRLIM.IncludeUnionFringes = 2;
    PRLIM.IncludeFringes = 1;
  });
  // per worker on 2601: hours, earnings and fringes of the week's lines (one craft and paycheck each)
  struct Sum {
    Decimal reg, ovt, earnings, fringe;
    long trans = 0;
  };
  std::map<std::string, Sum> sums;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty()) {
        const std::uint16_t emp = PRDET.EmployeeID;
        const long trans = PRDET.TransID;
        const Decimal reg = PRDET.RegHours.value(), ovt = PRDET.OvtHours.value() + PRDET.PremiumHours.value();
        const Decimal earned = PRDET.RegEarnings.value() + PRDET.OvtEarnings.value() + PRDET.PremiumEarnings.value();
        const Decimal fringe = PRDET.FRTotal.value() + PRDET.TaxableFRTotal.value();
        PRE.EmployeeID = emp;
        ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
        Sum& s = sums[PRE.FullName.clip()];
        s.reg += reg;
        s.ovt += ovt;
        s.earnings += earned;
        s.fringe += fringe;
        s.trans = trans;
      }
  ui::Script s;
  savePreview(s, company_->folder() + "/fringes.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/fringes.pdf' -");
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  int withFringe = 0;
  for (const auto& [name, sum] : sums) {
    SCOPED_TRACE(name);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(name) != 0) ++at;
    while (at < lines.size() && lines[at].find("Regular:") == std::string::npos) ++at;
    ASSERT_LT(at, lines.size());
    const std::vector<std::string> r = words(lines[at].substr(lines[at].find("Regular:")));
    ASSERT_EQ(r.size(), 19u) << lines[at];
    // the fringe spread by hours: hourly = fringe / all hours; the regular share over the regular hours
    const double hourly = sum.fringe.toDouble() / (sum.reg + sum.ovt).toDouble();
    const Decimal shareReg = Decimal::fromDouble(hourly * sum.reg.toDouble(), 2);
    const Decimal shareOvt = Decimal::fromDouble(hourly * sum.ovt.toDouble(), 2);
    EXPECT_EQ(r[10], amount((shareReg / sum.reg).round(2))) << lines[at];
    EXPECT_EQ(r[11], amount(sum.earnings + shareReg + shareOvt)) << lines[at];
    if (!sum.fringe.isZero()) ++withFringe;
    // the employer's fringes of the paycheck, itemized
    db::clear(PRUNTR.file());
    PRUNTR.TransID = static_cast<std::uint32_t>(sum.trans);
    fw::access(PRUNTR.file()).Open();
    fw::access(PRF.file()).Open();
    if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
      while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == sum.trans) {
        if (PRUNTR.PaidBy.clip() != "Employer" || PRUNTR.FringeID.clip() == "0") continue;
        PRF.FringeID = static_cast<std::uint32_t>(std::stoul(PRUNTR.FringeID.clip()));
        const std::string label = db::get(PRF.KEYFRINGEID) ? PRF.Description.clip() : std::string("Fringe Benefit");
        bool found = false;
        // under his line, up to the next craft line (the list may go on over a page break)
        for (std::size_t k = at + 1; k < lines.size() && !found && lines[k].find("Regular:") == std::string::npos; ++k)
          found = lines[k].find(label) != std::string::npos &&
                  lines[k].find(amount(PRUNTR.Amount.value())) != std::string::npos;
        EXPECT_TRUE(found) << label << " " << amount(PRUNTR.Amount.value());
      }
    fw::access(PRF.file()).Close();
    fw::access(PRUNTR.file()).Close();
  }
  EXPECT_GT(withFringe, 0);
}

}  // namespace

namespace {

// A craft the setup no longer holds: its lines still print what was paid, the craft named "Not Found".
TEST_F(CertifiedDemo, ACraftMissingFromTheSetupSaysSo) {
  const long end = aCertifiedWeek();
  PRC.CertifiedID = "CARP";
  ASSERT_TRUE(db::get(PRC.KEYCERTIFIEDID));
  const PRCERT_Record kept = PRC;
  ASSERT_TRUE(db::del(PRC.file()));
  addSetting(end);
  ui::Script s;
  savePreview(s, company_->folder() + "/missing.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  static_cast<PRCERT_Record&>(PRC) = kept;
  ASSERT_TRUE(db::add(PRC.file()));
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/missing.pdf' -");
  EXPECT_NE(text.find("Not Found"), std::string::npos);
  EXPECT_EQ(text.find("Carpenter"), std::string::npos);
  EXPECT_NE(text.find("Electrician"), std::string::npos);
}

}  // namespace

namespace {

// The export of the report: the heading lines of each job-week, then each printed band's lines with
// the figures of the PDF.
TEST_F(CertifiedDemo, TheExportFollowsThePrintedBands) {
  const long end = aCertifiedWeek();
  addSetting(end);
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option3");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  ASSERT_GE(exported.size(), 10u);
  EXPECT_EQ(exported[0], "Certification Report for Period Ending " + rt::format(static_cast<long long>(end), "@d01"));
  EXPECT_EQ(exported[1], "Bluegrass Demo Builders, Inc.");
  EXPECT_EQ(exported[4].substr(0, 12), "Contractor: ");
  EXPECT_NE(exported[4].find("\t\t\t\t\t\tJob: (2601) Federal Courthouse Annex\t\t\t\t\t\tPayroll Number: "), std::string::npos);
  EXPECT_EQ(exported[6], std::string(160, '='));
  // each worker: his name line, then the craft's regular line with the figures of his paycheck
  for (const auto& entry : expectedLines("2601", end)) {
    const ExpectedLine& e = entry.second;
    auto name = std::find_if(exported.begin(), exported.end(), [&](const std::string& l) { return l.rfind(e.name + "\t", 0) == 0; });
    ASSERT_NE(name, exported.end()) << e.name;
    ASSERT_LT(name + 3, exported.end());
    const std::string regular = *(name + 2);
    std::string want = "Craft:\t" + e.craft.substr(0, e.craft.find(' ')) + "\tRegular:";
    for (int d = 0; d < 7; ++d) want += "\t" + amount(e.day[d]);
    // numbers go out with two places, the rate too
    want += "\t" + amount(e.hours) + "\t" + amount((e.earnings / e.hours).round(3)) + "\t" + amount(e.gross) + "\t" + amount(e.transGross) + "\t" + amount(e.federal) + "\t" + amount(e.state);
    EXPECT_EQ(regular.substr(0, want.size()), want) << e.name;
    EXPECT_EQ(regular.substr(regular.rfind('\t') + 1), amount(e.net)) << e.name;
  }
  // no "Report Parameters:" section
  EXPECT_EQ(std::find(exported.begin(), exported.end(), "Report Parameters:"), exported.end());
}

}  // namespace

namespace {

// A setting without its period prints nothing and says why (the weeks before the calendar's first day
// once ended the program); a setting whose To date alone is missing prints its From week.
TEST_F(CertifiedDemo, ASettingWithoutDatesPrintsNothing) {
  addSetting(0, "C", [] { PRLIM.PrintStatementOfCompliance = 1; });
  ui::Script s;
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].caption, "Pay Period End Dates");
  EXPECT_EQ(GLOBALRESPONSE, 1);
  for (const char* type : {"W"}) {
    addSetting(0, type, [] { PRLIM.DateTo = aCertifiedWeek(); });
    ui::Script w;
    w.run(PRINTCERTSERVER);
    ASSERT_EQ(w.failure(), "");
    EXPECT_TRUE(w.shown("This setting has no Pay Period End Date."));
  }
}

// The data-transfer file is written once the report went out, not while it is only looked at: a
// preview closed unprinted leaves no file and takes no number of the day. A company tax id that is
// not nine digits writes no file and says so.
TEST_F(CertifiedDemo, TheDataTransferFileOnlyWithThePrintedReport) {
  const long end = aCertifiedWeek();
  const std::string folder = transferFolder("transfer-printed");
  addSetting(end, "C", [&] {
    PRLIM.Material = 1;
    PRLIM.W2Filename = folder;
  });
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  {
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Close");
    s.run(PRINTCERTSERVER);
    ASSERT_EQ(s.failure(), "");
  }
  EXPECT_TRUE(rt::listFolder(folder + "/*.csv").empty());
  EXPECT_TRUE(launcher.requests().empty());
  {
    ui::Script s;
    savePreview(s, company_->folder() + "/printed.pdf");
    s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
    s.run(PRINTCERTSERVER);
    ASSERT_EQ(s.failure(), "");
  }
  std::vector<rt::DirEntry> files = rt::listFolder(folder + "/*.csv");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name.substr(9), "_001.csv");
  EXPECT_EQ(launcher.requests().size(), 1u);
  // the company's tax id cut short: the report prints, the file is refused
  db::clear(SYS.file());
  fw::access(SYS.file()).Open();
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  const std::string taxId = SYS.FedTaxID.clip();
  SYS.FedTaxID = "61-23456";
  ASSERT_TRUE(db::put(SYS.file()));
  ui::Script s;
  savePreview(s, company_->folder() + "/printed2.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  SYS.FedTaxID = taxId;
  ASSERT_TRUE(db::put(SYS.file()));
  fw::access(SYS.file()).Close();
  ASSERT_EQ(s.failure(), "");
  EXPECT_TRUE(s.shown("The company has no federal tax id"));
  EXPECT_EQ(rt::listFolder(folder + "/*.csv").size(), 1u);
  EXPECT_TRUE(rt::fileExists(company_->folder() + "/printed2.pdf"));
}

}  // namespace

namespace {

// The employer's taxable fringes, paid through the check and held back for their funds, are among a
// paycheck's deductions: itemized under his line beside the deductions taken, so the itemized lines
// add up to the "Deductions" column, and on the week's statement.
TEST_F(CertifiedDemo, TaxableFringesAreAnItemizedDeduction) {
  const long end = aCertifiedWeek();
  // the week's paychecks on 2601: per worker his paycheck's taxable fringes and his deductions as
  // itemized by hand (deductions taken other than deposits, unemployment, workers comp, liability)
  struct Check {
    std::string name;
    Decimal fringes, itemized;
  };
  std::map<long, Check> checks;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty())
        checks[PRDET.TransID];
  Decimal weekFringes;
  for (auto& [t, c] : checks) {
    PRTR.TransID = static_cast<std::int32_t>(t);
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    PRE.EmployeeID = PRTR.EmployeeID;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    c.name = PRE.FullName.clip();
    c.fringes = PRTR.TXFringes.value();
    weekFringes += c.fringes;
    c.itemized = c.fringes;
    db::clear(PRTRD.file());
    PRTRD.TransID = static_cast<std::int32_t>(t);
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && long(PRTRD.TransID) == t) {
        PRD.DedNumber = PRTRD.DedNumber;
        ASSERT_TRUE(db::get(PRD.KEYDEDNUMBER));
        if (!PRD.DirectDeposit) c.itemized += PRTRD.Amount.value();
      }
    std::vector<PRDETAIL_Record> lines;
    db::clear(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(t);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && long(PRDET.TransID) == t) lines.push_back(PRDET);
    for (PRDETAIL_Record& l : lines)
      c.itemized += l.StateUnempWith.value() + l.AddWCEmple.value() + l.WCEmple.value() + l.LBEmple.value();
  }
  ASSERT_GT(weekFringes.toDouble(), 0.0);
  addSetting(end, "C", [] {
    PRLIM.SelectedJobs = 1;
    PRLIM.JobFrom = "2601";
    PRLIM.JobTo = "2601";
    PRLIM.IncludeDeductionSummary = 1;
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 0;
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/fringes-held.pdf");
  savePreview(s, company_->folder() + "/fringes-statement.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/fringes-held.pdf' -");
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  auto number = [](const std::string& w) { return certDec(rt::replaceAll(w, ",", "").c_str()); };
  int withFringes = 0;
  for (const auto& [t, c] : checks) {
    SCOPED_TRACE(c.name);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find(c.name) != 0) ++at;
    while (at < lines.size() && lines[at].find("Regular:") == std::string::npos) ++at;
    ASSERT_LT(at, lines.size());
    const std::vector<std::string> r = words(lines[at].substr(lines[at].find("Regular:")));
    ASSERT_EQ(r.size(), 18u) << lines[at];
    EXPECT_EQ(number(r[16]), c.itemized) << "the Deductions column against the deductions itemized by hand";
    // the itemized block under the line holds the fringes held back
    bool fringeLine = false;
    for (std::size_t k = at + 1; k < lines.size() && lines[k].find("Regular:") == std::string::npos &&
                                 lines[k].find("Totals this Job") == std::string::npos;
         ++k) {
      if (lines[k].find("Taxable Fringe Benefits") != std::string::npos) {
        fringeLine = true;
        EXPECT_NE(lines[k].find(amount(c.fringes)), std::string::npos) << lines[k];
      }
    }
    EXPECT_EQ(fringeLine, !c.fringes.isZero());
    if (fringeLine) ++withFringes;
  }
  EXPECT_GT(withFringes, 0);
  const std::string statement = testfx::shell("pdftotext -layout '" + company_->folder() + "/fringes-statement.pdf' -");
  EXPECT_NE(lineWith(statement, "Taxable Fringe Benefits").find(amount(weekFringes)), std::string::npos) << statement;
}

}  // namespace

namespace {

// A paycheck with lines of two crafts on the job: each line shows the paycheck's local tax and
// disability insurance (its FICA and deductions stand on the first line only); on the form of January
// 2025 the paycheck's figures stand on its first line only, its FICA never among the "other" deductions.
TEST_F(CertifiedDemo, ASecondCraftLineKeepsLocalTaxAndItsFicaIsNotOther) {
  const long end = aCertifiedWeek();
  // a paycheck of the week on 2601 and a second line of it under another craft (taken off at the end)
  std::set<std::string> crafts;
  unsigned long first = 0;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty() &&
          !PRDET.RegEarnings.value().isZero()) {
        if (!first) first = PRDET.RecordID;
        crafts.insert(PRDET.CertID.clip());
      }
  ASSERT_GE(crafts.size(), 2u);
  PRDET.RecordID = first;
  ASSERT_TRUE(db::get(PRDET.KEYRECORDID));
  const PRDETAIL_Record copy = PRDET;
  const std::string craft = PRDET.CertID.clip();
  ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
  const unsigned long record = PRDET.RecordID;
  static_cast<PRDETAIL_Record&>(PRDET) = copy;
  PRDET.RecordID = record;
  PRDET.CertID = *crafts.begin() != craft ? *crafts.begin() : *crafts.rbegin();
  ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
  // the paycheck withholds 12.50 of disability insurance (its net 12.50 less), put back at the end
  PRTR.TransID = copy.TransID;
  ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
  const PRTRANS_Record check = PRTR;
  PRTR.SDIWithheld = PRTR.SDIWithheld.value() + certDec("12.50");
  PRTR.NetPay = PRTR.NetPay.value() - certDec("12.50");
  ASSERT_TRUE(db::put(PRTR.file()));
  struct Undo {
    ~Undo() {
      PRDET.RecordID = record;
      if (db::get(PRDET.KEYRECORDID)) db::del(PRDET.file());
      static_cast<PRTRANS_Record&>(PRTR) = check;
      db::put(PRTR.file());
    }
    unsigned long record;
    PRTRANS_Record check;
  } undo{record, check};
  const Decimal localSdi = check.Local.value() + check.SDIWithheld.value() + certDec("12.50");
  PRE.EmployeeID = copy.EmployeeID;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string name = PRE.FullName.clip(), lastName = PRE.LastName.clip();
  std::map<std::string, std::string> texts;
  for (const char* type : {"C", "W"}) {
    addSetting(end, type, [] {
      PRLIM.SelectedJobs = 1;
      PRLIM.JobFrom = "2601";
      PRLIM.JobTo = "2601";
    });
    const std::string pdf = company_->folder() + "/second-line-" + type + ".pdf";
    ui::Script s;
    savePreview(s, pdf);
    s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
    s.run(PRINTCERTSERVER);
    ASSERT_EQ(s.failure(), "");
    texts[type] = testfx::shell("pdftotext -layout '" + pdf + "' -");
  }
  // the traditional layout: his two Regular lines, each with the paycheck's local tax and SDI
  std::vector<std::vector<std::string>> regular;
  {
    std::istringstream in(texts["C"]);
    bool his = false;
    for (std::string l; std::getline(in, l);) {
      // his name line, up to the next worker's (each names the worker's number) or the totals
      if (l.find("SSN: ") != std::string::npos || l.find("Totals this Job") != std::string::npos)
        his = l.find(name) == 0;
      if (his && l.find("Regular:") != std::string::npos) regular.push_back(words(l.substr(l.find("Regular:"))));
    }
  }
  ASSERT_EQ(regular.size(), 2u) << texts["C"];
  for (const auto& r : regular) {
    ASSERT_EQ(r.size(), 18u);
    EXPECT_EQ(r[14], amount(localSdi));
  }
  EXPECT_EQ(regular[1][15], "0.00");   // FICA on the first line only
  // the form (of January 2025, the week being of 2026): the paycheck's figures on its first line, FICA
  // apart from the other deductions, which hold the disability insurance; the second line none of them
  std::vector<std::pair<std::vector<PageText>, int>> rows;   // a page's texts and his line's top on it
  for (const std::string& page : pageDumps["second-line-W.pdf"]) {
    const std::vector<PageText> texts = pageTexts(page);
    for (const PageText& t : texts)
      if (t.x == form25::kLast && t.text == lastName) rows.push_back({texts, t.y - form25::kST});
  }
  ASSERT_EQ(rows.size(), 2u);
  Decimal deposited;
  db::clear(PRTRD.file());
  PRTRD.TransID = copy.TransID;
  if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
    while (db::next(PRTRD.file()) && long(PRTRD.TransID) == long(copy.TransID)) {
      PRD.DedNumber = PRTRD.DedNumber;
      if (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit) deposited += PRTRD.Amount.value();
    }
  const Decimal fica = check.SSWithheld.value() + check.MCWithheld.value();
  const Decimal tax = check.Federal.value() + check.State.value() + check.Local.value();
  const Decimal net = check.NetPay.value() - certDec("12.50") + deposited;
  const Decimal deductions = check.GrossPay.value() + check.NonTaxPay.value() - net;
  const auto& [firstPage, firstY] = rows[0];
  const auto& [secondPage, secondY] = rows[1];
  using namespace form25;
  EXPECT_EQ(textAt(firstPage, kFica, firstY + kMid), amount(fica));
  EXPECT_EQ(textAt(firstPage, kOther, firstY + kST), amount(deductions - tax - fica));
  EXPECT_EQ(textAt(firstPage, kNet, firstY + kMid), amount(net));
  for (int x : {kGrossAll, kTax, kFica, kDeductions, kNet}) EXPECT_EQ(textAt(secondPage, x, secondY + kMid), "") << x;
  EXPECT_EQ(textAt(secondPage, kOther, secondY + kST), "");
}

}  // namespace

namespace {

// A worker's name line is never left at the foot of a page with his craft lines on the next: with any
// choice of itemized lists, every page's last name is followed by his craft line on the same page.
TEST_F(CertifiedDemo, ANameStaysWithItsCraftLines) {
  const long end = aCertifiedWeek();
  struct Case {
    const char* what;
    int fringes, deductions, fringeRate;
  } cases[] = {{"fringes", 1, 0, 2}, {"deductions", 0, 1, 0}, {"both", 1, 1, 1}, {"neither", 0, 0, 0}};
  int pagesSeen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addSetting(end - 7, "C", [&] {
      PRLIM.DateTo = end + 7;
      PRLIM.W2Year = 1;
      PRLIM.SelectedJobs = 1;
      PRLIM.JobFrom = "2601";
      PRLIM.JobTo = "2601";
      PRLIM.IncludeFringes = static_cast<std::uint8_t>(c.fringes);
      PRLIM.IncludeDeductionSummary = static_cast<std::uint8_t>(c.deductions);
      PRLIM.IncludeUnionFringes = static_cast<std::uint8_t>(c.fringeRate);
    });
    const std::string pdf = company_->folder() + "/names-" + c.what + ".pdf";
    ui::Script s;
    savePreview(s, pdf);
    s.run(PRINTCERTSERVER);
    ASSERT_EQ(s.failure(), "");
    const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
    std::istringstream pages(text);
    for (std::string page; std::getline(pages, page, '\f');) {
      std::istringstream in(page);
      std::string lastName;
      bool craftAfter = true;
      for (std::string l; std::getline(in, l);) {
        if (l.find("SSN: ") != std::string::npos) {
          lastName = l.substr(0, l.find("  "));
          craftAfter = false;
        } else if (l.find("Regular:") != std::string::npos) {
          craftAfter = true;
        }
      }
      ++pagesSeen;
      EXPECT_TRUE(craftAfter) << lastName << " at the foot of a page:\n" << page;
    }
  }
  EXPECT_GT(pagesSeen, 8);
}

// A worker is named by the last four digits of his social security number only, without his home
// address, whatever the setting once asked; a week from 2025 on is printed on the form's edition of
// January 2025, an earlier week on its own.
TEST_F(CertifiedDemo, IdentifyingNumbersOnlyAndTheFormsEditionOfTheYear) {
  const long end = aCertifiedWeek();
  addSetting(end, "C", [] {
    PRLIM.PriorYear = 0;            // once "Full Social Security Number"
    PRLIM.IncludeAddressInfo = 0;   // once "Include Employee Address"
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/ssn.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/ssn.pdf' -");
  int workers = 0;
  for (const auto& entry : expectedLines("2601", end)) {
    const ExpectedLine& e = entry.second;
    SCOPED_TRACE(e.name);
    db::clear(PRE.file());
    fw::access(PRE.file()).Open();
    db::clear(PRE.file());
    bool found = false;
    if (db::set(PRE.file()))
      while (!found && db::next(PRE.file())) found = PRE.FullName.clip() == e.name;
    fw::access(PRE.file()).Close();
    ASSERT_TRUE(found);
    const std::string ssn = rt::trim(rt::format(Decimal(PRE.SSN), "@p###-##-####p"));
    EXPECT_EQ(text.find(ssn), std::string::npos);
    EXPECT_NE(lineWith(text, e.name).find("SSN: XXX-XX-" + ssn.substr(7)), std::string::npos) << lineWith(text, e.name);
    if (!PRE.Address1.clip().empty()) { EXPECT_EQ(text.find(PRE.Address1.clip()), std::string::npos); }
    ++workers;
  }
  EXPECT_GE(workers, 3);
  // the form and its statement in the edition in force on the day they are printed: this year's week
  // on the edition of January 2025; a week of 2024 on the older one while the Department takes it (up
  // to 30 September 2026), then on the edition of January 2025 too
  struct Case {
    long end, printed;
    const char* edition;
    const char* other;
    const char* statement;   // words of the edition's statement
  } cases[] = {{end, rt::date(9, 30, 2026), "Expires: 01/31/2028", "Rev. Dec. 2008", "I certify the following:"},
               {rt::date(3, 9, 2024), rt::date(9, 30, 2026), "Rev. Dec. 2008", "Rev. January 2025", "63 Stat. 108"},
               {rt::date(3, 9, 2024), rt::date(10, 1, 2026), "Expires: 01/31/2028", "Rev. Dec. 2008",
                "I certify the following:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " printed " + rt::format(static_cast<long long>(c.printed), "@d02"));
    PrintingDay printed(c.printed);
    addSetting(c.end, "W", [] {
      PRLIM.PrintInactive = 1;
      PRLIM.PriorYear = 0;
      PRLIM.PrintStatementOfCompliance = 1;
      PRLIM.General = 2;
    });
    const std::string pdf = company_->folder() + "/edition.pdf";
    ui::Script f;
    savePreview(f, pdf);
    savePreview(f, company_->folder() + "/edition-statement.pdf");
    f.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
    f.run(PRINTCERTSERVER);
    ASSERT_EQ(f.failure(), "");
    const std::string form = testfx::shell("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(form.find(c.edition), std::string::npos) << form;
    EXPECT_EQ(form.find(c.other), std::string::npos);
    const std::string statement = testfx::shell("pdftotext -layout '" + company_->folder() + "/edition-statement.pdf' -");
    EXPECT_NE(statement.find(c.statement), std::string::npos) << statement;
    EXPECT_NE(form.find("OMB No.: 1235-0008"), std::string::npos);
    if (c.end == end) {
      for (const char* column : {"(1A)", "(1B)", "(2)", "(3)", "(9)", "JOURNEY-", "WAGE DETERMINATION NO."})
        EXPECT_NE(form.find(column), std::string::npos) << column;
      EXPECT_EQ(form.find("EXEMPTIONS"), std::string::npos);
      EXPECT_NE(form.find("XXX-XX-"), std::string::npos);
    }
  }
}

}  // namespace

namespace {

// ---- Form WH-347 of January 2025 --------------------------------------------------------------

// One line of the form as a clerk works it out from the week's detail lines of the job (one employee,
// paycheck and craft), the paycheck's union fringes (each shared over all the paycheck's hours under its
// wage table, on every job, or the hours it was paid for when more) and the paycheck itself.
struct FormLine {
  std::string sortName, last, first, middle, craft;
  std::uint16_t emp = 0;
  long trans = 0;
  Decimal st[7], ot[7], hoursST, hoursOT, earnedST, earnedOT, other;
  std::map<std::uint16_t, Decimal> tableHours;
  std::map<std::uint32_t, Decimal> plans;
  Decimal taxable, cash;
  bool apprentice = false;
};
struct FormCheck {
  Decimal allWork, tax, fica, deductions, other, net;
};

std::string hundredths(const Decimal& d) { return d.isZero() ? std::string() : rt::trim(rt::format(d.round(2), "@n-12.2")); }
std::string thousandths(const Decimal& d) { return d.isZero() ? std::string() : rt::trim(rt::format(d.round(3), "@n-12.3")); }

// Form WH-347 of January 2025, a week of the certified courthouse job: the header's table, and every
// column of every worker's lines, ST and OT, against what a clerk sums from the week's paychecks: the
// hours by day, the rates paid, the hourly credit for the union fringes paid to plans and the cash paid
// in their place, the gross on the job and for all work, the deductions and the net pay (the
// paycheck's on its first line only, so every column adds up to the totals line); one worker entry
// number per worker. Then the statement page of that edition: the hourly credit per worker and plan.
TEST_F(CertifiedDemo, TheFormOfJanuary2025ColumnByColumn) {
  const long end = aCertifiedWeek();
  ASSERT_GE(rt::year(end), 2025);
  // ---- the clerk's figures
  std::map<std::tuple<std::string, std::uint16_t, long, std::string>, FormLine> lines;
  std::map<long, FormCheck> checks;
  fw::access(PRUNTR.file()).Open();
  fw::access(PRTF.file()).Open();
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  std::vector<PRDETAIL_Record> details;
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (long(PRDET.Date) > end - 7 && long(PRDET.Date) <= end && !PRDET.CertID.clip().empty()) details.push_back(PRDET);
  for (const PRDETAIL_Record& l : details) {
    const int type = l.RecordType;
    if (type == 0 || type == 4 || type == 5 || type == 7 || type == 8) continue;
    PRTR.TransID = l.TransID;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    if (PRTR.Voided || PRTR.CheckNo.clip().find(':') != std::string::npos) continue;
    PRE.EmployeeID = l.EmployeeID;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    const std::string sortName = (PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip()).substr(0, 30);
    const std::string craft = rt::clip(std::string(PRDETAIL_Record(l).CertID.view()));
    FormLine& f = lines[{sortName, l.EmployeeID, long(l.TransID), craft}];
    f.sortName = sortName;
    f.last = PRE.LastName.clip();
    f.first = PRE.FirstName.clip();
    f.middle = PRE.Middle.clip().substr(0, 1);
    f.apprentice = rt::upper(PRE.Classification.clip()).rfind("APPRENT", 0) == 0;
    f.craft = craft;
    f.emp = l.EmployeeID;
    f.trans = l.TransID;
    PRDETAIL_Record d = l;
    const int day = static_cast<int>(long(d.Date) - (end - 6));
    const Decimal st = d.RegHours.value(), ot = d.OvtHours.value() + d.PremiumHours.value();
    f.st[day] += st;
    f.ot[day] += ot;
    f.hoursST += st;
    f.hoursOT += ot;
    f.earnedST += type == 6 ? d.Amount.value() : d.RegEarnings.value();
    f.earnedOT += d.OvtEarnings.value() + d.PremiumEarnings.value();
    if (type == 3) f.other += d.Amount.value();
    f.tableHours[d.FRTable] += st + ot;
    // the paycheck
    if (!checks.count(l.TransID)) {
      Decimal deposited;
      db::clear(PRTRD.file());
      PRTRD.TransID = l.TransID;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && long(PRTRD.TransID) == long(l.TransID)) {
          PRD.DedNumber = PRTRD.DedNumber;
          if (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit) deposited += PRTRD.Amount.value();
        }
      PRTR.TransID = l.TransID;
      ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
      FormCheck& c = checks[l.TransID];
      c.allWork = PRTR.GrossPay.value() + PRTR.NonTaxPay.value();
      c.tax = PRTR.Federal.value() + PRTR.State.value() + PRTR.Local.value();
      c.fica = PRTR.SSWithheld.value() + PRTR.MCWithheld.value();
      c.net = PRTR.NetPay.value() + deposited;
      c.deductions = c.allWork - c.net;
      c.other = c.deductions - c.tax - c.fica;
    }
  }
  ASSERT_GE(lines.size(), 3u);
  // the union fringes of each paycheck, shared over all its hours under the table (all its jobs)
  int withCredit = 0, capped = 0;
  for (auto& [key, f] : lines) {
    std::map<std::uint16_t, Decimal> allHours;
    {
      std::vector<PRDETAIL_Record> all;
      db::clear(PRDET.file());
      PRDET.TransID = static_cast<std::int32_t>(f.trans);
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && long(PRDET.TransID) == f.trans) all.push_back(PRDET);
      for (PRDETAIL_Record& d : all) {
        const int type = d.RecordType;
        if (type == 0 || type == 4 || type == 5 || type == 7 || type == 8) continue;
        allHours[d.FRTable] += d.RegHours.value() + d.OvtHours.value() + d.PremiumHours.value();
      }
    }
    std::set<std::uint32_t> cashFringes;
    db::clear(PRTF.file());
    PRTF.TransID = static_cast<std::int32_t>(f.trans);
    if (db::set(PRTF.KEYTRANSID, PRTF.KEYTRANSID))
      while (db::next(PRTF.file()) && long(PRTF.TransID) == f.trans)
        if (PRTF.PaidBy.clip() == "Employer" && PRTF.PaidToEmployee && !PRTF.Taxable) cashFringes.insert(PRTF.FringeID);
    db::clear(PRUNTR.file());
    PRUNTR.TransID = static_cast<std::uint32_t>(f.trans);
    if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
      while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == f.trans) {
        if (PRUNTR.PaidBy.clip() != "Employer") continue;
        const Decimal rowHours = PRUNTR.RegularHours.value() + PRUNTR.OvertimeHours.value() + PRUNTR.PremiumHours.value();
        auto h = f.tableHours.find(PRUNTR.UnionID);
        if (h == f.tableHours.end()) continue;
        const Decimal worked = allHours[PRUNTR.UnionID];
        if (rowHours < worked) ++capped;   // paid for fewer hours than were worked: spread over all of them
        const Decimal over = worked > rowHours ? worked : rowHours;
        const Decimal share = PRUNTR.Amount.value() * h->second / over;
        const std::uint32_t fringe = static_cast<std::uint32_t>(std::stoul(PRUNTR.FringeID.clip()));
        if (PRUNTR.Taxable) f.taxable += share;
        else if (cashFringes.count(fringe)) f.cash += share;
        else f.plans[fringe] += share;
      }
    if (!f.plans.empty()) ++withCredit;
  }
  EXPECT_GT(withCredit, 0);
  EXPECT_GT(capped, 0) << "a fringe of the week with a weekly limit of hours";
  fw::access(PRTF.file()).Close();
  fw::access(PRUNTR.file()).Close();
  // ---- the form
  addSetting(end, "W", [] {
    PRLIM.SelectedJobs = 1;
    PRLIM.JobFrom = "2601";
    PRLIM.JobTo = "2601";
    PRLIM.PriorYear = 2;
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 2;
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/form2025.pdf");
  savePreview(s, company_->folder() + "/form2025-statement.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::vector<std::string>& pages = pageDumps["form2025.pdf"];
  ASSERT_FALSE(pages.empty());
  const std::string text = testfx::shell("pdftotext -layout '" + company_->folder() + "/form2025.pdf' -");
  for (const char* t : {"Davis-Bacon and Related Acts Weekly Certified Payroll Form", "Rev. January 2025",
                        "OMB No.: 1235-0008", "Expires: 01/31/2028", "PROJECT NAME", "PROJECT NO. or CONTRACT NO.",
                        "CERTIFIED PAYROLL NO.", "WAGE DETERMINATION NO.", "WEEK ENDING DATE", "PROJECT LOCATION",
                        "(1A)", "(1B)", "(1C)", "(1D)", "(1E)", "(6A)", "(6B)", "(6C)", "(7A)", "(7B)", "(9)"})
    EXPECT_NE(text.find(t), std::string::npos) << t;
  for (const char* t : {"Expires: 09/30/2026", "EXEMPTIONS", "Rev. Dec. 2008"}) EXPECT_EQ(text.find(t), std::string::npos) << t;
  // the header's table (page coordinates: the band's corner is at 300, 250)
  const std::vector<PageText> first = pageTexts(pages[0]);
  JCH.JobID = "2601";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  EXPECT_EQ(textAt(first, 340, 250 + 980), JCH.JobName.clip());
  EXPECT_EQ(textAt(first, 3340, 250 + 980), JCH.ContractNo.clip());
  EXPECT_EQ(textAt(first, 5540, 250 + 980), std::to_string(JCH.PayrollNumber));
  EXPECT_EQ(textAt(first, 7040, 250 + 980), COMPANYNAME.clip());
  EXPECT_EQ(textAt(first, 340, 250 + 1270), JCH.Address1.clip() + ", " + JCH.City.clip() + " " + JCH.State.clip() + " " + JCH.Zip.clip());
  EXPECT_EQ(textAt(first, 3340, 250 + 1270), JCH.WageDecisionNo.clip());
  EXPECT_EQ(textAt(first, 5540, 250 + 1270), rt::format(static_cast<long long>(end), "@d02"));
  EXPECT_EQ(textAt(first, 4300, 250 + 665), "X");   // the company is the prime contractor
  EXPECT_EQ(textAt(first, 6200, 250 + 665), "");
  // every line, in the order printed: each worker by name, his paychecks and crafts
  struct Printed {
    std::vector<PageText> texts;
    int y = 0;   // the line's top
  };
  std::vector<Printed> printed;
  const std::vector<PageText>* totals = nullptr;
  int totalsY = 0;
  std::vector<std::vector<PageText>> all;
  for (const std::string& p : pages) all.push_back(pageTexts(p));
  for (const std::vector<PageText>& texts : all)
    for (const PageText& t : texts) {
      if (t.x == form25::kLast && t.y >= 2540 && !t.text.empty() && t.text != "TOTALS")
        printed.push_back({texts, t.y - form25::kST});
      if (t.x == form25::kLast && t.text == "TOTALS") {
        totals = &texts;
        totalsY = t.y - form25::kMid;
      }
    }
  ASSERT_EQ(printed.size(), lines.size());
  ASSERT_NE(totals, nullptr);
  std::map<std::uint16_t, std::string> entries;
  std::set<long> checksShown;
  Decimal sumDay[7][2], sumHours[2], sum6B, sum6C, sum7A, sum7B, sumTax, sumFica, sumOther, sumDed, sumNet;
  unsigned entry = 0;
  std::uint16_t lastEmp = 0;
  std::size_t n = 0;
  using namespace form25;
  for (const auto& [key, f] : lines) {
    const Printed& p = printed[n++];
    SCOPED_TRACE(f.last + " " + f.craft + " " + std::to_string(f.trans));
    auto at = [&](int x, int dy) { return textAt(p.texts, x, p.y + dy); };
    if (f.emp != lastEmp) ++entry;
    lastEmp = f.emp;
    EXPECT_EQ(at(kEntry, kMid), std::to_string(entry));                 // (1A) one number per worker
    EXPECT_EQ(at(kLast, kST), f.last);                                   // (1B)
    EXPECT_EQ(at(kFirst, kST), f.first);                                 // (1C)
    EXPECT_EQ(at(kMiddle, kST), f.middle);                               // (1D)
    PRE.EmployeeID = f.emp;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    const std::string ssn = rt::trim(rt::format(Decimal(PRE.SSN), "@p###-##-####p"));
    EXPECT_EQ(at(kId, kST), "XXX-XX-" + ssn.substr(7));                 // (1E)
    EXPECT_EQ(at(kJRA, kMid), f.apprentice ? "RA" : "J");               // (2)
    PRC.CertifiedID = f.craft;
    ASSERT_TRUE(db::get(PRC.KEYCERTIFIEDID));
    EXPECT_EQ(at(kCraft, kST), PRC.Description.clip());                 // (3)
    EXPECT_EQ(at(kCraft, kOT), f.craft);
    for (int d = 0; d < 7; ++d) {                                        // (4)
      EXPECT_EQ(at(kDay1 + kDayWidth * d, kST), hundredths(f.st[d])) << "day " << d + 1;
      EXPECT_EQ(at(kDay1 + kDayWidth * d, kOT), hundredths(f.ot[d])) << "day " << d + 1;
      sumDay[d][0] += f.st[d];
      sumDay[d][1] += f.ot[d];
    }
    EXPECT_EQ(at(kHours, kST), hundredths(f.hoursST));                  // (5)
    EXPECT_EQ(at(kHours, kOT), hundredths(f.hoursOT));
    sumHours[0] += f.hoursST;
    sumHours[1] += f.hoursOT;
    EXPECT_EQ(at(kRate, kST), f.hoursST.isZero() ? "" : thousandths(f.earnedST / f.hoursST));   // (6A)
    EXPECT_EQ(at(kRate, kOT), f.hoursOT.isZero() ? "" : thousandths(f.earnedOT / f.hoursOT));
    Decimal plans;
    for (const auto& [fringe, amount] : f.plans) plans += amount;
    // (6B) the week's credit for the plans, (6C) the week's fringes paid to him (through his check)
    EXPECT_EQ(at(kCredit, kMid), hundredths(plans.round(2)));            // (6B)
    const Decimal inLieu = (f.taxable + f.cash).round(2);
    EXPECT_EQ(at(kInLieu, kMid), hundredths(inLieu));                    // (6C)
    sum6B += plans.round(2);
    sum6C += inLieu;
    const Decimal gross = f.earnedST + f.earnedOT + f.other + inLieu;
    EXPECT_EQ(at(kGross, kMid), hundredths(gross));                      // (7A)
    // (7A) follows from the page: the wages of his hours at the rates paid, and (6C)
    EXPECT_EQ(certDec(rt::replaceAll(at(kGross, kMid), ",", "").c_str()) - certDec(rt::replaceAll(at(kInLieu, kMid), ",", "").c_str()),
              f.earnedST + f.earnedOT + f.other);
    sum7A += gross;
    const FormCheck& c = checks[f.trans];
    const bool firstOfCheck = checksShown.insert(f.trans).second;
    EXPECT_EQ(at(kGrossAll, kMid), firstOfCheck ? hundredths(c.allWork) : "");   // (7B)
    EXPECT_EQ(at(kTax, kMid), firstOfCheck ? hundredths(c.tax) : "");            // (8)
    EXPECT_EQ(at(kFica, kMid), firstOfCheck ? hundredths(c.fica) : "");
    EXPECT_EQ(at(kOther, kST), firstOfCheck ? hundredths(c.other) : "");
    EXPECT_EQ(at(kDeductions, kMid), firstOfCheck ? hundredths(c.deductions) : "");
    EXPECT_EQ(at(kNet, kMid), firstOfCheck ? hundredths(c.net) : "");             // (9)
    if (firstOfCheck) {
      EXPECT_EQ(c.allWork - c.deductions, c.net);
      sum7B += c.allWork;
      sumTax += c.tax;
      sumFica += c.fica;
      sumOther += c.other;
      sumDed += c.deductions;
      sumNet += c.net;
      // the other deductions are named: the paycheck's deductions by their short names
      if (!c.other.isZero()) { EXPECT_NE(at(kOtherNames, kOT), ""); }
    }
    entries[f.emp] = at(kEntry, kMid);
  }
  // the totals line adds up every column
  auto total = [&](int x, int dy) { return textAt(*totals, x, totalsY + dy); };
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(total(kDay1 + kDayWidth * d, kST), hundredths(sumDay[d][0])) << "day " << d + 1;
    EXPECT_EQ(total(kDay1 + kDayWidth * d, kOT), hundredths(sumDay[d][1])) << "day " << d + 1;
  }
  EXPECT_EQ(total(kHours, kST), hundredths(sumHours[0]));
  EXPECT_EQ(total(kHours, kOT), hundredths(sumHours[1]));
  EXPECT_EQ(total(kCredit, kMid), hundredths(sum6B));
  EXPECT_EQ(total(kInLieu, kMid), hundredths(sum6C));
  EXPECT_EQ(total(kGross, kMid), hundredths(sum7A));
  EXPECT_EQ(total(kGrossAll, kMid), hundredths(sum7B));
  EXPECT_EQ(total(kTax, kMid), hundredths(sumTax));
  EXPECT_EQ(total(kFica, kMid), hundredths(sumFica));
  EXPECT_EQ(total(kOther, kMid), hundredths(sumOther));
  EXPECT_EQ(total(kDeductions, kMid), hundredths(sumDed));
  EXPECT_EQ(total(kNet, kMid), hundredths(sumNet));
  // ---- the statement: the hourly credit of each worker with fringes paid to plans, plan by plan (what
  // the plan was paid for his hours on the job, over those hours), so that (6A) and the hourly credit
  // are what the wage determination's rate and fringe are compared with
  const std::string statement = testfx::shell("pdftotext -layout '" + company_->folder() + "/form2025-statement.pdf' -");
  EXPECT_EQ(statement.find("63 Stat. 108"), std::string::npos);   // not the statement of 2008
  std::map<std::uint16_t, std::map<std::uint32_t, Decimal>> workerPlans;
  std::map<std::uint16_t, Decimal> workerHours;
  std::map<std::uint16_t, std::string> workerName;
  std::set<std::uint32_t> planSet;
  for (const auto& [key, f] : lines) {
    workerHours[f.emp] += f.hoursST + f.hoursOT;
    workerName[f.emp] = entries[f.emp] + "  " + f.last + ", " + f.first + (f.middle.empty() ? "" : " " + f.middle);
    for (const auto& [fringe, amount] : f.plans) {
      workerPlans[f.emp][fringe] += amount;
      planSet.insert(fringe);
    }
  }
  const std::vector<std::uint32_t> planList(planSet.begin(), planSet.end());
  ASSERT_LE(planList.size(), 4u);   // one table of the demonstration's plans
  const std::vector<PageText> stmt = pageTexts(pageDumps["form2025-statement.pdf"].at(0));
  // the plans' names head their columns; a worker's credit under a plan stands in the name's column
  std::vector<int> planX;
  for (std::uint32_t fringe : planList) {
    PRF.FringeID = fringe;
    fw::access(PRF.file()).Open();
    ASSERT_TRUE(db::get(PRF.KEYFRINGEID));
    fw::access(PRF.file()).Close();
    int x = -1;
    for (const PageText& t : stmt)
      if (t.text == PRF.Description.clip()) x = t.x;
    ASSERT_GE(x, 0) << PRF.Description.clip();
    planX.push_back(x + kPlanCreditRight);
  }
  for (const auto& [emp, plans] : workerPlans) {
    SCOPED_TRACE(workerName[emp]);
    int y = -1;
    for (const PageText& t : stmt)
      if (t.text == workerName[emp]) y = t.y;
    ASSERT_GE(y, 0);
    Decimal all;
    for (std::size_t k = 0; k < planList.size(); ++k) {
      auto it = plans.find(planList[k]);
      const Decimal amount = it == plans.end() ? Decimal() : it->second;
      all += amount;
      EXPECT_EQ(textAt(stmt, planX[k], y), hundredths(amount / workerHours[emp])) << planList[k];
    }
    EXPECT_EQ(textAt(stmt, kTotalCredit, y), hundredths(all / workerHours[emp]));
  }
  // the fringes paid through the check (in (6C)) and withheld for their fund (among (8)'s other
  // deductions) are named under the remarks
  std::set<std::string> throughCheck;
  for (const auto& [key, f] : lines)
    if (!f.taxable.isZero()) {
      fw::access(PRUNTR.file()).Open();
      db::clear(PRUNTR.file());
      PRUNTR.TransID = static_cast<std::uint32_t>(f.trans);
      if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
        while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == f.trans)
          if (PRUNTR.Taxable && PRUNTR.PaidBy.clip() == "Employer") {
            fw::access(PRF.file()).Open();
            PRF.FringeID = static_cast<std::uint32_t>(std::stoul(PRUNTR.FringeID.clip()));
            if (db::get(PRF.KEYFRINGEID)) throughCheck.insert(PRF.Description.clip());
            fw::access(PRF.file()).Close();
          }
      fw::access(PRUNTR.file()).Close();
    }
  ASSERT_FALSE(throughCheck.empty());
  const std::string remarks = lineWith(statement, "through the check in (6C)");
  for (const std::string& fringe : throughCheck) EXPECT_NE(remarks.find(fringe), std::string::npos) << remarks;
}

}  // namespace

namespace {

// The statement of a week on Form WH-347 of January 2025 is that form's page 2 in its own words, as
// the Department of Labor published it (the words are the form's, the quotation marks straight), on a
// landscape page like the form: each of them stands on the page, with the project's location, the
// certifying official, the company's telephone number; the boxes of (4) and (5) are marked where the
// week had apprentices and fringes. Nothing of the older contract clause's statement is left.
TEST_F(CertifiedDemo, TheStatementOfJanuary2025InTheFormsOwnWords) {
  const long end = aCertifiedWeek();
  addSetting(end, "W", [] {
    PRLIM.PrintInactive = 1;   // 2602 had no work that week: its statement too
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 2;
  });
  ui::Script s;
  savePreview(s, company_->folder() + "/form-words.pdf");
  savePreview(s, company_->folder() + "/form-words-statement.pdf");
  s.on("UpdatePayrollNumber").radio("?IncreaseNone").press("?Continue");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  const std::string pdf = company_->folder() + "/form-words-statement.pdf";
  // one page per job-week, each a landscape letter page
  const std::string info = testfx::shell("pdfinfo -f 1 -l 9 '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  for (const char* page : {"Page    1 size:", "Page    2 size:"})
    EXPECT_EQ(words(lineWith(info, page)).at(3) + " x " + words(lineWith(info, page)).at(5), "792 x 612") << info;
  // the words as read on the page, whatever the lines they wrap into
  auto pageWords = [&](int page) {
    std::string text = testfx::shell("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
    std::string out;
    for (const std::string& w : words(text)) out += (out.empty() ? "" : " ") + w;
    return out;
  };
  const std::string worked = pageWords(1), idle = pageWords(2);
  const char* const formWords[] = {
      "PROJECT NAME", "PROJECT NO. or CONTRACT NO.", "PAYROLL NO.", "PRIME CONTRACTOR'S/SUBCONTRACTOR'S BUSINESS NAME",
      "PROJECT LOCATION", "WEEK ENDING DATE", "CERTIFYING OFFICIAL'S NAME AND TITLE",
      "I paid or supervised the payment of the laborers or mechanics working on the above project during the "
      "stated time period. I certify the following:",
      "The payroll information submitted with this statement is correct and complete for the above project "
      "during the above period, and the wage and fringe benefit rates paid to the workers, including credit taken "
      "for the reasonably anticipated costs of a bona fide fringe benefit plan, fund or program, are not less than "
      "the applicable wage and fringe benefits rates for the classification(s) of work actually performed, as "
      "specified in the wage determination(s) incorporated into the contract.",
      "All regular payrolls and all other basic records that the contractor is required to maintain for this "
      "payroll period are complete and accurate and will be made available upon request from the agency or the "
      "Department of Labor.",
      "The classifications reported for each laborer or mechanic are the classification(s) of work that each "
      "worker actually performed.",
      "Any workers paid as apprentices during the above period are duly registered in a bona fide "
      "apprenticeship program registered with the Office of Apprenticeship, Employment and Training "
      "Administration, United States Department of Labor (\"OA\"), or a State Apprenticeship Agency (\"SAA\") "
      "recognized by Department of Labor. I have verified the registered apprenticeship program information "
      "provided below as accurate and applicable to any apprentices identified on page 1 of this form.",
      "APPRENTICESHIP PROGRAM NAME", "REGISTERED", "NAME OF LABOR CLASSIFICATION",
      "Fringe benefits have been paid in cash and/or to bona fide fringe benefit plans, funds, or programs. Where "
      "the contractor is claiming an hourly credit for their contributions to or reasonably anticipated costs of "
      "a bona fide fringe benefit plan, fund, or program, provide plan information and the hourly credit claimed "
      "for each worker listed on the previous page of this form.",
      "HOURLY CREDIT FOR FRINGE BENEFITS",
      "If an amount is listed in (6B) on the first page of this certified payroll form, enter the hourly credit "
      "claimed under each plan name, type and number for each worker and check whether the plan is funded or "
      "unfunded.",
      "NAME OF WORKER", "FUNDED", "UNFUNDED",
      "All workers on the project have been paid the full weekly wages earned, and no rebates or deductions "
      "have been or will be made either directly or indirectly, other than permissible deductions as defined in "
      "29 CFR part 3.",
      "ADDITIONAL REMARKS", "SIGNATURE OF CERTIFYING OFFICIAL", "DATE", "TELEPHONE NUMBER", "EMAIL ADDRESS",
      "THE WILLFUL FALSIFICATION OF ANY OF THE ABOVE STATEMENTS MAY SUBJECT THE CONTRACTOR OR SUBCONTRACTOR TO "
      "CIVIL OR CRIMINAL PROSECUTION (SEE SECTION 1001 OF TITLE 18 AND SECTION 3729 OF TITLE 31 OF THE UNITED "
      "STATES CODE), AS WELL AS DEBARMENT FROM FUTURE FEDERAL AND FEDERALLY-ASSISTED CONTRACTS. INFORMATION "
      "REPORTED IN CERTIFIED PAYROLLS MAY BE SUBJECT TO DISCLOSURE IN RESPONSE TO A FREEDOM OF INFORMATION ACT "
      "REQUEST.",
      "Rev. January 2025", "OMB No.: 1235-0008", "Expires: 01/31/2028"};
  for (const std::string* page : {&worked, &idle})
    for (const char* w : formWords) EXPECT_NE(page->find(w), std::string::npos) << w << "\n" << *page;
  // the certifications' numbers beside their boxes (which the text extraction may read apart from them)
  for (const std::string* page : {&worked, &idle})
    for (const char* n : {"(1)", "(2)", "(3)", "(4)", "(5)", "(6)"}) EXPECT_NE(page->find(n), std::string::npos) << n;
  // the older clause's statement, not the form's
  for (const char* old : {"That I pay or supervise", "do hereby state", "63 Stat. 108", "Bureau of Apprenticeship",
                          "SECTION 231", "WHERE FRINGE BENEFITS ARE PAID IN CASH", "(Name of Signatory Party)"})
    EXPECT_EQ(worked.find(old), std::string::npos) << old;
  // the payroll it follows: the project's location, the certifying official, the company's telephone
  db::clear(SYS.file());
  fw::access(SYS.file()).Open();
  ASSERT_TRUE(db::set(SYS.KEYCOMPANYNAME) && db::next(SYS.file()));
  const std::string phone = SYS.Phone.clip();
  fw::access(SYS.file()).Close();
  ASSERT_FALSE(phone.empty());
  for (const auto& [job, page] : {std::pair<const char*, const std::string*>{"2601", &worked}, {"2602", &idle}}) {
    SCOPED_TRACE(job);
    JCH.JobID = job;
    ASSERT_TRUE(db::get(JCH.KEYJOBID));
    for (const std::string& v : {JCH.JobName.clip(), JCH.ContractNo.clip(),
                                 JCH.Address1.clip() + ", " + JCH.City.clip() + " " + JCH.State.clip() + " " + JCH.Zip.clip(),
                                 JCH.SubmitterName.clip() + ", " + JCH.SubmitterTitle.clip(), phone,
                                 rt::format(static_cast<long long>(end), "@d02")})
      EXPECT_NE(page->find(v), std::string::npos) << v;
  }
  // the boxes marked: (1), (2), (3) and (6) always; (4) and (5) for the week with apprentices and fringes
  auto marks = [](const std::string& page) {
    const std::vector<std::string> w = words(page);
    return std::count(w.begin(), w.end(), "X");
  };
  bool apprentices = false;
  for (const auto& [key, e] : expectedLines("2601", end)) {
    PRE.EmployeeID = 0;
    db::clear(PRE.file());
    fw::access(PRE.file()).Open();
    if (db::set(PRE.file()))
      while (db::next(PRE.file()))
        if (PRE.FullName.clip() == e.name && rt::upper(PRE.Classification.clip()).rfind("APPRENT", 0) == 0) apprentices = true;
    fw::access(PRE.file()).Close();
  }
  ASSERT_TRUE(apprentices);
  EXPECT_EQ(marks(worked), 6) << worked;
  EXPECT_EQ(marks(idle), 4) << idle;
  EXPECT_NE(idle.find("NO WORK PERFORMED."), std::string::npos);
}

}  // namespace

namespace {

// A fringe paid for fewer hours than were worked (the training fund's weekly limit of hours) is
// credited as what it was paid, over all the hours: on the statement of every week of the year on the
// courthouse job, each worker's hourly credit under such a plan is what the plan was paid for his
// hours there over those hours (the plan's amount over all the paycheck's hours under its wage table,
// on every job), so the credit of the paycheck's hours never comes to more than the plan was paid.
TEST_F(CertifiedDemo, ACappedFringeIsCreditedAsPaidAllYear) {
  // ---- the clerk's figures: per week and worker, the hours on the job and the paid share of each plan
  // paid for fewer hours than were worked
  struct Capped {
    std::string name;   // "Last, First M" as the statement names him
    Decimal hours;      // on the job
    std::map<std::uint32_t, Decimal> plans;   // the share of his hours on the job
    std::map<std::uint32_t, std::pair<Decimal, Decimal>> paid;   // amount, all the paycheck's hours
  };
  std::map<long, std::map<std::uint16_t, Capped>> weeks;   // week end, employee
  std::vector<PRDETAIL_Record> details;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (!PRDET.CertID.clip().empty() && rt::year(PRDET.Date) == cvnpr::kDemoYear) details.push_back(PRDET);
  // per paycheck: its hours under each table on every job, and its lines' hours on the job by table
  std::map<long, std::map<std::uint16_t, Decimal>> allHours, jobHours;
  std::map<long, std::pair<long, std::uint16_t>> weekOf;   // paycheck: week end, employee
  for (PRDETAIL_Record& l : details) {
    const int type = l.RecordType;
    if (type == 0 || type == 4 || type == 5 || type == 7 || type == 8) continue;
    PRTR.TransID = l.TransID;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    if (PRTR.Voided || PRTR.CheckNo.clip().find(':') != std::string::npos) continue;
    const long end = l.Date + (6 - rt::weekday(l.Date));   // the week's Saturday
    const Decimal h = l.RegHours.value() + l.OvtHours.value() + l.PremiumHours.value();
    jobHours[l.TransID][l.FRTable] += h;
    weekOf[l.TransID] = {end, l.EmployeeID};
    PRE.EmployeeID = l.EmployeeID;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    Capped& c = weeks[end][l.EmployeeID];
    c.name = PRE.LastName.clip() + ", " + PRE.FirstName.clip() + (PRE.Middle.clip().empty() ? "" : " " + PRE.Middle.clip().substr(0, 1));
    c.hours += h;
  }
  for (const auto& [trans, tables] : jobHours) {
    std::vector<PRDETAIL_Record> all;
    db::clear(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(trans);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && long(PRDET.TransID) == trans) all.push_back(PRDET);
    for (PRDETAIL_Record& d : all) {
      const int type = d.RecordType;
      if (type == 0 || type == 4 || type == 5 || type == 7 || type == 8) continue;
      allHours[trans][d.FRTable] += d.RegHours.value() + d.OvtHours.value() + d.PremiumHours.value();
    }
  }
  fw::access(PRUNTR.file()).Open();
  int cappedChecks = 0;
  for (const auto& [trans, tables] : jobHours) {
    const auto [end, emp] = weekOf[trans];
    Capped& c = weeks[end][emp];
    db::clear(PRUNTR.file());
    PRUNTR.TransID = static_cast<std::uint32_t>(trans);
    bool capped = false;
    if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
      while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == trans) {
        if (PRUNTR.PaidBy.clip() != "Employer" || PRUNTR.Taxable) continue;
        const Decimal rowHours = PRUNTR.RegularHours.value() + PRUNTR.OvertimeHours.value() + PRUNTR.PremiumHours.value();
        const Decimal worked = allHours[trans][PRUNTR.UnionID];
        auto h = tables.find(PRUNTR.UnionID);
        if (h == tables.end() || !(rowHours < worked)) continue;
        const std::uint32_t fringe = static_cast<std::uint32_t>(std::stoul(PRUNTR.FringeID.clip()));
        c.plans[fringe] += PRUNTR.Amount.value() * h->second / worked;
        c.paid[fringe] = {PRUNTR.Amount.value(), worked};
        capped = true;
      }
    if (capped) ++cappedChecks;
  }
  fw::access(PRUNTR.file()).Close();
  ASSERT_GT(cappedChecks, 10) << "the year's paychecks with a fringe paid for fewer hours than were worked";
  // ---- every week of the year on the courthouse job, with its statement
  const long first = weeks.begin()->first, last = weeks.rbegin()->first;
  addSetting(first, "W", [last] {
    PRLIM.DateTo = last;
    PRLIM.W2Year = 1;
    PRLIM.SelectedJobs = 1;
    PRLIM.JobFrom = "2601";
    PRLIM.JobTo = "2601";
    PRLIM.PrintStatementOfCompliance = 1;
    PRLIM.General = 2;
  });
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Close");
  savePreview(s, company_->folder() + "/capped-statements.pdf");
  s.run(PRINTCERTSERVER);
  ASSERT_EQ(s.failure(), "");
  std::map<long, std::vector<PageText>> pages;   // week end: the texts of its statement's first page
  for (const std::string& dump : pageDumps["capped-statements.pdf"]) {
    const std::vector<PageText> texts = pageTexts(dump);
    for (const auto& [end, workers] : weeks)
      for (const PageText& t : texts)   // the week ending date of the statement's heading
        if (t.x == 450 + 4830 && t.text == rt::format(static_cast<long long>(end), "@d02")) pages.emplace(end, texts);
  }
  int checked = 0;
  fw::access(PRF.file()).Open();
  for (const auto& [end, workers] : weeks) {
    SCOPED_TRACE(rt::format(static_cast<long long>(end), "@d02"));
    ASSERT_TRUE(pages.count(end));
    const std::vector<PageText>& texts = pages[end];
    for (const auto& [emp, c] : workers)
      for (const auto& [fringe, share] : c.plans) {
        SCOPED_TRACE(c.name);
        PRF.FringeID = fringe;
        ASSERT_TRUE(db::get(PRF.KEYFRINGEID));
        int x = -1, y = -1;
        for (const PageText& t : texts) {
          if (t.text == PRF.Description.clip()) x = t.x + form25::kPlanCreditRight;
          if (t.x == 450 + 340 && t.text.size() > c.name.size() &&
              t.text.compare(t.text.size() - c.name.size(), c.name.size(), c.name) == 0)
            y = t.y;
        }
        ASSERT_GE(x, 0);
        ASSERT_GE(y, 0);
        const Decimal hourly = (share / c.hours).round(2);
        EXPECT_EQ(textAt(texts, x, y), hundredths(hourly));
        // the credit of all the paycheck's hours under the table is what the plan was paid, not more
        const auto& [amount, worked] = c.paid.at(fringe);
        EXPECT_LE(hourly * worked, amount + certDec("0.005") * worked) << amount.toString();
        ++checked;
      }
  }
  fw::access(PRF.file()).Close();
  EXPECT_GE(checked, cappedChecks);
}

}  // namespace
