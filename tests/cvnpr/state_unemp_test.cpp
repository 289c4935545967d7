// The unemployment report and its saved settings: the week, date and disability rules as tables, the
// report's figures on a small company in both period modes, its totals on the demonstration year
// against the quarter's transactions, and the list and form through both drivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/state/unemp.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;
using Mode = ui::Script::Mode;

std::string stunAmt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

TEST(UnempRules, WeeksEndingDatesAndDisabilityWages) {
  const long pe = rt::date(3, 13, 2026);   // a Friday
  struct Week {
    long date, expected;
  } weeks[] = {
      {rt::date(3, 9, 2026), pe},                     // Monday of the same week
      {pe, pe},                                       // the period end itself
      {rt::date(3, 7, 2026), pe},                     // Saturday before: still the week ending on PE
      {rt::date(3, 6, 2026), rt::date(3, 6, 2026)},   // a week before
      {rt::date(3, 2, 2026), rt::date(3, 6, 2026)},
      {rt::date(3, 14, 2026), rt::date(3, 20, 2026)},   // after the period end: the week that follows
      {rt::date(3, 20, 2026), rt::date(3, 20, 2026)},
      {rt::date(3, 21, 2026), rt::date(3, 27, 2026)},
  };
  for (const Week& w : weeks) EXPECT_EQ(cvnpr::UnempWeekEnd(w.date, pe), w.expected) << w.date;

  struct End {
    long begin, expected;
  } ends[] = {
      {rt::date(1, 1, 2026), rt::date(3, 31, 2026)},   {rt::date(2, 15, 2026), rt::date(4, 30, 2026)},
      {rt::date(11, 3, 2026), rt::date(1, 31, 2027)},  {rt::date(12, 1, 2026), rt::date(2, 28, 2027)},
      {rt::date(12, 31, 2027), rt::date(2, 29, 2028)}, {0, 0},
  };
  for (const End& e : ends) EXPECT_EQ(cvnpr::UnempRangeEnd(e.begin), e.expected) << e.begin;

  long first = 0, last = 0;
  cvnpr::UnempQuarterDates(3, 2026, first, last);
  EXPECT_EQ(first, rt::date(7, 1, 2026));
  EXPECT_EQ(last, rt::date(9, 30, 2026));

  EXPECT_EQ(cvnpr::UnempDisabilityWages(testfx::decimal("65.00"), testfx::decimal("1.30")).toString(2), "5000.00");
  EXPECT_EQ(cvnpr::UnempDisabilityWages(testfx::decimal("10.00"), testfx::decimal("3")).toString(2), "333.33");
  EXPECT_TRUE(cvnpr::UnempDisabilityWages(testfx::decimal("65.00"), Decimal()).isZero());
}

// ---- the report on a small company -------------------------------------------------------------

class UnempSmall : public ::testing::Test {
 protected:
  testfx::Company co;
  std::vector<std::string> exported;
  std::string dumps;
  fw::ReportServices kept_;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    EXECPR = 0;
    COMPANYNAME = "Small Builders";
    GLO.PRINTPREVIEW = 1;
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    s.writePdf = [this](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
      for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
      return true;
    };
    fw::setReportServices(s);
    for (db::File* f : {&PRLIM.file(), &PRS.file(), &PRES.file(), &PRPS.file(), &PRDET.file(), &PRTR.file(),
                        &GLF.file()})
      co.open(*f);
    addState("CA", "California", "1.30");
    addState("NV", "Nevada", "0");
    // Smith, Zed (preferred Al) and Smith, Adam (preferred Bo): sorted by the preferred names
    ASSERT_TRUE(co.addEmployee(1, "Smith", "Zed", 1, [](PREMP_Record& e) {
      e.PreferredName = "Al";
      e.FullName = "Zed Smith";
      e.SSN = 123456789;
    }));
    ASSERT_TRUE(co.addEmployee(2, "Smith", "Adam", 1, [](PREMP_Record& e) {
      e.PreferredName = "Bo";
      e.FullName = "Adam Smith";
      e.SSN = 987654321;
    }));
    ASSERT_TRUE(co.addEmployee(3, "Boss", "Big", 1, [](PREMP_Record& e) {
      e.Executive = 1;
      e.FullName = "Big Boss";
    }));
    ASSERT_TRUE(co.addEmployee(4, "Able", "Nil", 1, [](PREMP_Record& e) { e.FullName = "Nil Able"; }));
    // employee 1 in two states, 2 in California, 3 executive, 4 with unemployment wages and no wages
    addYear(1, "CA", "1000.00", "900.00", "65.00");
    addYear(1, "NV", "500.00", "500.00", "0");
    addYear(2, "CA", "2000.00", "2000.00", "0");
    addYear(3, "CA", "9000.00", "7000.00", "0");
    addYear(4, "NV", "0", "100.00", "0");
    // fiscal periods 13 to 15 (first quarter of 2026), 1 (January 2025)
    for (int m = 1; m <= 3; ++m) addPeriod(static_cast<std::uint16_t>(12 + m), rt::date(m, 1, 2026), 1);
    addPeriod(1, rt::date(1, 1, 2025), 1);
    // paychecks of employee 1: period 14 (March lines) and period 1 (a year before, not counted)
    addCheck(100, 1, 14);
    addLine(100, 1, "CA", rt::date(3, 9, 2026), rt::date(3, 13, 2026), "20.25", "100.00");   // Monday
    addLine(100, 1, "CA", rt::date(3, 13, 2026), rt::date(3, 13, 2026), "17.50", "100.00");  // Friday: same week
    addLine(100, 1, "NV", rt::date(3, 2, 2026), rt::date(3, 13, 2026), "8.00", "50.00");     // the week before
    addCheck(101, 1, 1);
    addLine(101, 1, "CA", rt::date(1, 5, 2025), rt::date(1, 9, 2025), "40", "400.00");
    addCheck(102, 2, 15);
    addLine(102, 2, "CA", rt::date(3, 14, 2026), rt::date(3, 13, 2026), "8", "80.00");   // after its period end
    addLine(102, 2, "CA", rt::date(3, 13, 2026), rt::date(3, 13, 2026), "4", "40.00", 5);   // type 5
  }
  void TearDown() override {
    fw::setReportServices(kept_);
    data::resetGlobals();
  }

  // A state with its disability rate, its first insurance program's (a year from before the programs
  // keeps its disability withheld alone: the report takes the wages back from it by that rate).
  void addState(const char* id, const char* name, const char* sdi) {
    db::clear(PRS.file());
    PRS.StateID = id;
    PRS.StateName = name;
    ASSERT_TRUE(db::add(PRS.file())) << rt::error();
    ASSERT_TRUE(co.open(PRSP.file()));
    db::clear(PRSP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
    PRSP.StateID = id;
    PRSP.Code = std::string(id) + " SDI";
    PRSP.Sequence = 1;
    PRSP.EmployeeRate = testfx::decimal(sdi);
    ASSERT_TRUE(db::add(PRSP.file())) << rt::error();
  }
  void addYear(std::uint16_t emp, const char* state, const char* gross, const char* unemp, const char* disability) {
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = emp;
    PRES.StateID = state;
    ASSERT_TRUE(db::add(PRES.file())) << rt::error();
    db::clear(PRPS.file());
    PRPS.EmployeeID = emp;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    PRPS.Q1StateGrossUser = testfx::decimal(gross);
    PRPS.Q1UnemploymentWagesUser = testfx::decimal(unemp);
    PRPS.Q1DisabilityUser = testfx::decimal(disability);
    PRPS.Q2StateGrossUser = testfx::decimal("1.00");   // another quarter: never read
    ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
  }
  void addPeriod(std::uint16_t n, long start, int quarter) {
    db::clear(GLF.file());
    GLF.FiscalPeriod = n;
    GLF.StartDate = start;
    GLF.EndDate = rt::date(rt::month(start), rt::daysInMonth(rt::month(start), rt::year(start)), rt::year(start));
    GLF.Quarter = static_cast<std::uint8_t>(quarter);
    ASSERT_TRUE(db::add(GLF.file())) << rt::error();
  }
  void addCheck(std::int32_t trans, std::uint16_t emp, std::uint16_t period) {
    ASSERT_TRUE(co.addTransaction(trans, emp, [period](PRTRANS_Record& t) {
      t.FPPaid = period;
      t.Paid = 1;
    }));
  }
  void addLine(std::int32_t trans, std::uint16_t emp, const char* state, long date, long periodEnd, const char* hours,
               const char* amount, int type = 1) {
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = trans;
    PRDET.EmployeeID = emp;
    PRDET.RecordType = static_cast<std::uint8_t>(type);
    PRDET.Date = date;
    PRDET.PeriodEndDate = periodEnd;
    PRDET.RegHours = testfx::decimal(hours);
    PRDET.Amount = testfx::decimal(amount);
    PRDET.UnempState = state;
    PRDET.StateUnempWages = testfx::decimal(amount) / Decimal(3);   // 16 places, kept to the cent per paycheck
    PRDET.SDIGross = testfx::decimal(amount);
    ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
  }
  void addSetting(int mode, const char* state, long from = rt::date(1, 1, 2026), long to = rt::date(3, 31, 2026)) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kUnempReport;
    PRLIM.ReportTitle = "Unemployment Q1";
    PRLIM.W2Year = 2026;
    PRLIM.PrintInactive = static_cast<std::uint8_t>(mode);
    PRLIM.Quarter = 1;
    PRLIM.DateFrom = from;
    PRLIM.DateTo = to;
    PRLIM.JobFrom = state;
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
  }
  void run() {
    exported.clear();
    dumps.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PrintUnemp);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(GLOBALRESPONSE, 1);
  }
  std::vector<std::string> details() const {
    std::vector<std::string> out;
    for (std::size_t i = 5; i < exported.size() && exported[i].rfind("\tTotal Wages:", 0) != 0; ++i)
      out.push_back(exported[i]);
    return out;
  }
};

TEST_F(UnempSmall, QuarterModeAddsEveryStateRecordAndCountsTheQuartersLines) {
  addSetting(1, "");   // a blank state is every state
  run();
  ASSERT_GE(exported.size(), 5u);
  EXPECT_EQ(exported[0], "Small Builders");
  EXPECT_EQ(exported[1], "Unemployment Q1");
  EXPECT_EQ(exported[3], "Dept\t\t\tWeeks\tHours\tWages Paid\tDisability Ins.");
  EXPECT_EQ(exported[4], "Use\tSSN\tName\tWorked\tWorked\tThis Quarter\tTips");
  // Smith/Al before Smith/Bo; the executive is left out (no executive right); Able has no wages. The
  // quarter's lines of every kind count (Adam's line after its period end is the week that follows)
  EXPECT_EQ(details(), (std::vector<std::string>{"\t123-45-6789\tZed Smith\t2\t45\t1,500.00\t0.00",
                                                 "\t987-65-4321\tAdam Smith\t2\t12\t2,000.00\t0.00"}));
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tTotal Wages:\t\t\t\t3,500.00"), exported.end());
  // Able's 100.00 stays in the unemployment total; 65.00 at 1.30 percent is 5,000.00 of disability wages
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tUnemployment Insurance Taxable Wages:\t\t\t\t3,500.00"),
            exported.end());
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tDisability Insurance Taxable Wages:\t\t\t\t5,000.00"),
            exported.end());
  for (const char* p : {"Payroll > Reports > Unemployment Reports", "Report Title: Unemployment Q1",
                        "Dates: 01/01/26 TO 03/31/26", "Calculate Wages for: All States",
                        "Executive Payroll Records Excluded"})
    EXPECT_NE(std::find(exported.begin(), exported.end(), p), exported.end()) << p << "\n" << exported.back();

  // one state: only its records and its lines
  addSetting(1, "CA");
  run();
  EXPECT_EQ(details(), (std::vector<std::string>{"\t123-45-6789\tZed Smith\t1\t37\t1,000.00\t0.00",
                                                 "\t987-65-4321\tAdam Smith\t2\t12\t2,000.00\t0.00"}));
  EXPECT_NE(std::find(exported.begin(), exported.end(), "Calculate Wages for: CA - California"), exported.end());
}

TEST_F(UnempSmall, DateRangeModeReadsTheLinesOfTheRange) {
  EXECPR = 1;
  addSetting(2, "All States", rt::date(3, 1, 2026), rt::date(3, 31, 2026));
  run();
  // Zed: two paychecks' lines (100.00 + 100.00 + 50.00), a week each side; unemployment wages kept to
  // the cent per paycheck (83.33 for 250.00); the line of type 5 adds nothing
  EXPECT_EQ(details(), (std::vector<std::string>{"\t123-45-6789\tZed Smith\t2\t45\t250.00\t0.00",
                                                 "\t987-65-4321\tAdam Smith\t1\t8\t80.00\t0.00"}));
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tUnemployment Insurance Taxable Wages:\t\t\t\t110.00"),
            exported.end());
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tDisability Insurance Taxable Wages:\t\t\t\t330.00"),
            exported.end());

  // a period mode that is neither prints the totals alone
  addSetting(0, "All States");
  run();
  EXPECT_TRUE(details().empty());
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tTotal Wages:\t\t\t\t0.00"), exported.end());
}

// ---- the demonstration year -----------------------------------------------------------------------

class UnempDemo : public ::testing::Test {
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
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    fw::setReportServices(s);
    for (db::File* f : {&PRLIM.file(), &PRTR.file(), &PRDET.file(), &PRE.file(), &GLF.file()}) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : {&PRLIM.file(), &PRTR.file(), &PRDET.file(), &PRE.file(), &GLF.file()}) fw::access(*f).Close();
    fw::setReportServices(kept_);
  }
  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  fw::ReportServices kept_;
  std::vector<std::string> exported;
};
std::unique_ptr<testfx::Company> UnempDemo::company_;
bool UnempDemo::built_ = false;
std::string UnempDemo::error_;

// The fourth quarter for all states: the wages and unemployment wages are the sums of the quarter's
// paid transactions, each employee's hours those of the quarter's paychecks; the PDF shows them.
TEST_F(UnempDemo, QuarterTotalsAreTheSumsOfTheQuartersTransactions) {
  Decimal wages, unemp;
  std::map<int, Decimal> hours;
  std::map<std::int32_t, int> quarterChecks;   // paycheck -> employee
  db::clear(PRTR.file());
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    long y;
    int m, d;
    rt::civilOf(long(PRTR.CheckDate), y, m, d);
    if (PRTR.Voided || PRTR.Paid != 1 || y != cvnpr::kDemoYear || m < 10) continue;
    wages += PRTR.GrossPay.value();   // the state gross wages: the gross pay, 401(k) deferrals included
    unemp += PRTR.SUTAWages.value();
    quarterChecks[std::int32_t(PRTR.TransID)] = PRTR.EmployeeID;
  }
  // every line of the quarter's paychecks (salaried pay carries its hours on the lines only)
  db::clear(PRDET.file());
  db::set(PRDET.file());
  while (db::next(PRDET.file())) {
    auto t = quarterChecks.find(std::int32_t(PRDET.TransID));
    if (t != quarterChecks.end())
      hours[t->second] += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
  }
  ASSERT_FALSE(wages.isZero());

  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  PRLIM.Report = cvnpr::kUnempReport;
  PRLIM.ReportTitle = "Fourth Quarter";
  PRLIM.W2Year = cvnpr::kDemoYear;
  PRLIM.PrintInactive = 1;
  PRLIM.Quarter = 4;
  PRLIM.DateFrom = rt::date(10, 1, cvnpr::kDemoYear);
  PRLIM.DateTo = rt::date(12, 31, cvnpr::kDemoYear);
  PRLIM.JobFrom = "All States";
  ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
  REPORTFILTER = std::to_string(PRLIM.LimitID);

  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option3");
  s.run(PrintUnemp);
  ASSERT_EQ(s.failure(), "");
  EXPECT_NE(std::find(exported.begin(), exported.end(), "\tTotal Wages:\t\t\t\t" + stunAmt(wages)), exported.end());
  EXPECT_NE(std::find(exported.begin(), exported.end(),
                      "\tUnemployment Insurance Taxable Wages:\t\t\t\t" + stunAmt(unemp)),
            exported.end());
  int lines = 0;
  for (const std::string& l : exported) {
    if (l.rfind("\t", 0) != 0 || l.rfind("\tTotal", 0) == 0 || l.rfind("\tUnemployment", 0) == 0 ||
        l.rfind("\tDisability", 0) == 0)
      continue;
    ++lines;
    // the employee of the line by his name, his hours the quarter's paychecks' hours
    const std::string name = l.substr(13, l.find('\t', 13) - 13);
    bool found = false;
    for (const auto& [id, h] : hours) {
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      if (!db::get(PRE.KEYEMPLOYEEID) || PRE.FullName.clip() != name) continue;
      found = true;
      std::size_t p = 0;
      for (int i = 0; i < 4; ++i) p = l.find('\t', p) + 1;
      EXPECT_EQ(l.substr(p, l.find('\t', p) - p), std::to_string(h.toInt())) << l;
    }
    EXPECT_TRUE(found) << l;
  }
  EXPECT_GT(lines, 10);

  ui::Script p;
  const std::string pdf = company_->folder() + "/unemp.pdf";
  p.on("PRINTPREVIEW").press("?Option2");
  p.file(pdf);
  p.answer("View PDF?", "&No");
  p.run(PrintUnemp);
  ASSERT_EQ(p.failure(), "");
  ASSERT_TRUE(rt::fileExists(pdf));
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  for (const std::string& t : {std::string("Fourth Quarter"), std::string("Wages Paid"),
                               std::string("Unemployment Insurance Taxable Wages"),
                               rt::trim(rt::format(wages, "@n-19_.2")), std::string("Calculate Wages for: All States")})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// ---- the list and the form through both drivers ----------------------------------------------------

class UnempWindows : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    USERID = "ABC";
    GLO.PRINTPREVIEW = 1;
    ASSERT_TRUE(co.addUser("ABC"));
    for (db::File* f : {&PRLIM.file(), &ML.file()}) co.open(*f);
    rt::setTestClock(rt::date(8, 10, 2026), 1);
  }
  void TearDown() override {
    rt::clearTestClock();
    data::resetGlobals();
  }
};

TEST_P(UnempWindows, NewSettingDatesFollowTheQuarterAndTheBeginningDate) {
  ui::Script s(GetParam());
  s.on("BrowseUnempLimits").press("?Insert");
  s.on("UpdateUnempLimits")
      .expect("?PRLIM:W2Year", "2026")
      .expect("?PRLIM:DateFrom", " 1/01/2026")
      .expect("?PRLIM:DateTo", " 3/31/2026")
      .expectState("?Quarter3", true, true)
      .expectState("?PRLIM:DateFrom", true, false)
      .type("?PRLIM:ReportTitle", "Nevada Wages")
      .radio("?Quarter3")
      .expect("?PRLIM:DateFrom", " 7/01/2026")
      .expect("?PRLIM:DateTo", " 9/30/2026")
      .radio("?ModeRange")
      .expectState("?Quarter3", true, false)
      .expectState("?PRLIM:DateFrom", true, true)
      .type("?PRLIM:DateFrom", "02/15/2026")
      .post(ui::Event::Selected, "?PRLIM:DateTo")
      .expect("?PRLIM:DateTo", " 4/30/2026");
  if (GetParam() == Mode::Qt) {
    // (on the widgets, what is typed after a message answered during OK does not reach the form yet:
    // the refusal of a blank beginning date is driven headless only)
    s.on("UpdateUnempLimits").snapshot(co.folder() + "/unemp_form.png").press("?OK");
    s.on("BrowseUnempLimits").expectRows("?List", {"Nevada Wages|ABC"}).press("Close");
    s.run(BrowseUnempLimits);
    ASSERT_EQ(s.failure(), "");
    ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
    EXPECT_EQ(long(PRLIM.DateTo), rt::date(4, 30, 2026));
    EXPECT_GT(rt::fileSize(co.folder() + "/unemp_form.png"), 0);
    return;
  }
  // Load Defaults leaves the year and the dates blank: OK then asks for the beginning date
  s.on("UpdateUnempLimits").press("?LoadDefaults");
  s.answer("Confirm Loading Default Limits", 1);
  s.on("UpdateUnempLimits")
      .expect("?PRLIM:DateFrom", "          ")
      .expect("?PRLIM:ReportTitle", "Nevada Wages")
      .expectState("?Quarter1", true, true)
      .radio("?ModeRange")
      .press("?OK");
  s.answer(cvnpr::kUnempNoBeginTitle, 1);
  s.on("UpdateUnempLimits")
      .expectFocus("?PRLIM:DateFrom")
      .type("?PRLIM:DateFrom", "02/15/2026")
      .post(ui::Event::Selected, "?PRLIM:DateTo")
      .expect("?PRLIM:DateTo", " 4/30/2026")
      .press("?OK");
  s.on("BrowseUnempLimits").expectRows("?List", {"Nevada Wages|ABC"}).press("Close");
  s.run(BrowseUnempLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), "Unemployment");
  EXPECT_EQ(PRLIM.JobFrom.clip(), "All States");
  EXPECT_EQ(int(PRLIM.PrintInactive), 2);
  EXPECT_EQ(int(PRLIM.Quarter), 1);
  EXPECT_EQ(int(PRLIM.W2Year), 0);
  EXPECT_EQ(long(PRLIM.DateFrom), rt::date(2, 15, 2026));
  EXPECT_EQ(long(PRLIM.DateTo), rt::date(4, 30, 2026));
  EXPECT_EQ(PRLIM.Orientation.clip(), "");   // cleared by Load Defaults: portrait
  EXPECT_EQ(PRLIM.UserID.clip(), "ABC");
}

TEST_P(UnempWindows, ListPrintsOnlyWithABeginningDate) {
  db::clear(PRLIM.file());
  PRLIM.LimitID = 4;
  PRLIM.Report = cvnpr::kUnempReport;
  PRLIM.ReportTitle = "No Dates";
  PRLIM.UserID = "ABC";
  PRLIM.PrintInactive = 1;
  ASSERT_TRUE(db::add(PRLIM.file()));
  ui::Script s(GetParam());
  s.on("BrowseUnempLimits").expectRows("?List", {"No Dates|ABC"}).press("?Print");
  s.answer(cvnpr::kUnempNoBeginTitle, 1);
  s.on("BrowseUnempLimits").press("?Favorite");
  s.answer("Report Added", 1);
  if (GetParam() == Mode::Qt) s.on("BrowseUnempLimits").snapshot(co.folder() + "/unemp_list.png");
  s.on("BrowseUnempLimits").press("Close");
  s.run(BrowseUnempLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_EQ(s.messages().size(), 2u);
  EXPECT_EQ(s.messages()[0].text, cvnpr::kUnempNoBeginText);
  ASSERT_TRUE(db::set(ML.file()) && db::next(ML.file()));
  EXPECT_EQ(ML.ReportName.clip(), "P/R Unemployment Report");
}

INSTANTIATE_TEST_SUITE_P(Modes, UnempWindows, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
