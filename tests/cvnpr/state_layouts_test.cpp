// The employer's quarterly wage report and the health insurance contribution report: the split under
// the annual limit as a table, the resident rule of the wage report's lines, and both reports on the
// demonstration year against the quarter's paychecks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_layouts.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

std::string layAmt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

TEST(StateLayouts, HealthInsuranceSplitUnderTheAnnualLimit) {
  struct Case {
    const char *prior, *period, *limit, *subject, *notSubject;
  } cases[] = {
      {"10000", "6000", "14000", "4000.00", "2000.00"},     // the limit reached in the period
      {"14000", "3000", "14000", "0.00", "3000.00"},        // prior wages at the limit
      {"15000", "3000", "14000", "0.00", "3000.00"},        // prior wages above it
      {"8000", "6000", "14000", "6000.00", "0.00"},         // the year exactly at the limit
      {"1000", "2000", "14000", "2000.00", "0.00"},         // well within
      {"1000", "-500", "14000", "-500.00", "0.00"},         // a negative period within the limit
      {"14500", "-500", "14000", "0.00", "-500.00"},        // and above it
      {"10000.10", "5000.33", "14000", "3999.90", "1000.43"},
      {"50000000", "60000000", "0", "49999999.00", "10000001.00"},   // no limit: 99,999,999.00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prior) + " " + c.period + " " + c.limit);
    const Decimal period = testfx::decimal(c.period);
    const cvnpr::HicSplit s =
        cvnpr::SplitHicWages(period, testfx::decimal(c.prior) + period, cvnpr::HicLimit(testfx::decimal(c.limit)));
    EXPECT_EQ(s.subject.toString(2), c.subject);
    EXPECT_EQ(s.notSubject.toString(2), c.notSubject);
    EXPECT_EQ(s.subject + s.notSubject, period);
  }
}

// ---- the resident rule --------------------------------------------------------------------------

class WageLines : public ::testing::Test {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    co.open(PRE.file());
    // 1 lives in Oklahoma, works in Kansas and Texas; 2 lives in Texas with the same wages; 3 lives in
    // Texas and works in Oklahoma and Kansas; 4 lives in Oklahoma and works there and in Kansas
    const char* homes[] = {"OK", "TX", "TX", "OK"};
    for (std::uint16_t id = 1; id <= 4; ++id)
      ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1,
                                 [&](PREMP_Record& e) { e.TaxState = homes[id - 1]; }));
  }
  static cvnpr::StateEntry entry(std::uint16_t id, const char* state, const char* gross, const char* ytd,
                                 const char* with, const char* local, bool resident) {
    cvnpr::StateEntry e;
    e.EMPLOYEEID = id;
    e.STATEID = state;
    e.EMPLOYEENAME = "Worker, " + std::to_string(id);
    e.SORTNAME = rt::upper(e.EMPLOYEENAME);
    e.QTDSTATEGROSS = testfx::decimal(gross);
    e.YTDSTATEGROSS = testfx::decimal(ytd);
    e.QTDSTATEWITHHOLDING = testfx::decimal(with);
    e.QTDLOCALWITHHOLDING = testfx::decimal(local);
    e.RESIDENT = resident ? "1" : "0";
    return e;
  }
};

TEST_F(WageLines, ResidentsShowEveryStateOthersOnlyTheReportsState) {
  const std::vector<cvnpr::StateEntry> entries = {
      entry(1, "KS", "1000", "3000", "10", "1", true),  entry(1, "TX", "500", "900", "0", "0", true),
      entry(2, "KS", "1000", "3000", "10", "1", false), entry(2, "TX", "500", "900", "0", "0", false),
      entry(3, "OK", "700", "1400", "20", "2", false),  entry(3, "KS", "300", "600", "5", "0", false),
      entry(4, "KS", "200", "400", "2", "0", true),     entry(4, "OK", "800", "1600", "30", "3", true),
  };
  const std::vector<cvnpr::StateEntry> lines = cvnpr::WageReportLines(entries, "OK", false);
  ASSERT_EQ(lines.size(), 3u);
  // 1: a resident with wages in two other states only, the sums of both
  EXPECT_EQ(lines[0].EMPLOYEEID, 1);
  EXPECT_EQ(lines[0].STATEID, "OK");
  EXPECT_EQ(lines[0].RESIDENT, "1");
  EXPECT_EQ(lines[0].QTDSTATEGROSS.toString(2), "1500.00");
  EXPECT_EQ(lines[0].YTDSTATEGROSS.toString(2), "3900.00");
  EXPECT_EQ(lines[0].QTDLOCALWITHHOLDING.toString(2), "1.00");
  // 2 (same wages, lives elsewhere) has no line; 3 shows Oklahoma's figures alone
  EXPECT_EQ(lines[1].EMPLOYEEID, 3);
  EXPECT_EQ(lines[1].RESIDENT, "0");
  EXPECT_EQ(lines[1].QTDSTATEGROSS.toString(2), "700.00");
  EXPECT_EQ(lines[1].QTDSTATEWITHHOLDING.toString(2), "20.00");
  // 4: both states summed, withholding columns too
  EXPECT_EQ(lines[2].QTDSTATEGROSS.toString(2), "1000.00");
  EXPECT_EQ(lines[2].YTDSTATEGROSS.toString(2), "2000.00");
  EXPECT_EQ(lines[2].QTDSTATEWITHHOLDING.toString(2), "32.00");
  EXPECT_EQ(lines[2].QTDLOCALWITHHOLDING.toString(2), "3.00");

  // "Show Wages for All States": every entry of the resident already holds his gross of all states
  // (1,000.00 for the period, 2,000.00 for the year); the line takes it once
  std::vector<cvnpr::StateEntry> all = entries;
  for (cvnpr::StateEntry& e : all)
    if (e.EMPLOYEEID == 4) e.QTDSTATEGROSS = testfx::decimal("1000"), e.YTDSTATEGROSS = testfx::decimal("2000");
  const std::vector<cvnpr::StateEntry> allLines = cvnpr::WageReportLines(all, "OK", true);
  ASSERT_EQ(allLines.size(), 3u);
  EXPECT_EQ(allLines[2].QTDSTATEGROSS.toString(2), "1000.00");
  EXPECT_EQ(allLines[2].YTDSTATEGROSS.toString(2), "2000.00");
  EXPECT_EQ(allLines[2].QTDSTATEWITHHOLDING.toString(2), "32.00");
}

// ---- the demonstration year ------------------------------------------------------------------------

class StateLayoutsDemo : public ::testing::Test {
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
    cvnpr::QuarterEnd().DAYOFMONTHPROMPT = cvnpr::CountDayLabel(12);
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    fw::setReportServices(s);
    for (db::File* f : {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PRS.file()}) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PRS.file()}) fw::access(*f).Close();
    fw::setReportServices(kept_);
  }
  void addSetting(const char* format, const char* state) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kQuarterEndReport;
    PRLIM.ReportTitle = "Demo";
    PRLIM.StateFederal = "S";
    PRLIM.StateID = state;
    PRLIM.ReportType = format;
    PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear);
    PRLIM.Quarter = 4;
    PRLIM.PrintOrder = "I";
    PRLIM.OtherIncome = 1;
    PRLIM.IncludeTaxDeferred = 1;
    PRLIM.PrintInactive = 1;
    PRLIM.RefFrom = Decimal(14000);
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
  }
  void run(void (*report)()) {
    exported.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(report);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(GLOBALRESPONSE, 1);
  }
  bool has(const std::string& l) const { return std::find(exported.begin(), exported.end(), l) != exported.end(); }

  // Per state and employee: the fourth quarter's and the year's gross pay (the settings include the
  // tax-deferred deductions in the gross), and the quarter's state and local tax, of the paid
  // paychecks by their tax state.
  struct Sums {
    Decimal quarter, year, tax, local;
  };
  std::map<std::string, std::map<int, Sums>> yearSums() {
    std::map<std::string, std::map<int, Sums>> out;
    db::clear(PRTR.file());
    db::set(PRTR.file());
    while (db::next(PRTR.file())) {
      const long day = PRTR.CheckDate;
      if (PRTR.Voided || PRTR.Paid != 1 || rt::year(day) != cvnpr::kDemoYear || PRTR.TaxState.clip().empty()) continue;
      Sums& s = out[PRTR.TaxState.clip()][PRTR.EmployeeID];
      s.year += PRTR.GrossPay.value();
      if (rt::month(day) < 10) continue;
      s.quarter += PRTR.GrossPay.value();
      s.tax += PRTR.State.value();
      s.local += PRTR.Local.value();
    }
    return out;
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  fw::ReportServices kept_;
  std::vector<std::string> exported;
};
std::unique_ptr<testfx::Company> StateLayoutsDemo::company_;
bool StateLayoutsDemo::built_ = false;
std::string StateLayoutsDemo::error_;

// Kentucky's wage report of the fourth quarter: its residents' wages of every state and the others'
// Kentucky wages, as the quarter's paychecks hold them.
TEST_F(StateLayoutsDemo, WageReportTotalsAreTheQuartersPaychecks) {
  const auto sums = yearSums();
  Decimal quarter, year, tax, local;
  for (const auto& [state, employees] : sums)
    for (const auto& [id, s] : employees) {
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      if (state != "KY" && PRE.TaxState.clip() != "KY") continue;
      quarter += s.quarter, year += s.year, tax += s.tax, local += s.local;
    }
  ASSERT_FALSE(quarter.isZero());
  addSetting("4", "KY");
  run(PrintStateEndofQuarter4);
  ASSERT_GE(exported.size(), 6u);
  EXPECT_EQ(exported[0], "Bluegrass Demo Builders, Inc.");
  EXPECT_EQ(exported[1], "Kentucky Quarterly Wage Report  -  Fourth Quarter - 2026");
  EXPECT_EQ(exported[3], "Employee\t\t\t\tGross Wages **\t\tState\tLocal");
  EXPECT_EQ(exported[4], "Name\tID\tSSN\tKY Resident\tYear\tQuarter\tWithholding\tWithholding");
  EXPECT_TRUE(has("\t\t\t\t" + layAmt(year) + "\t" + layAmt(quarter) + "\t" + layAmt(tax) + "\t" + layAmt(local)))
      << exported[exported.size() / 2];
  EXPECT_TRUE(has("\t**\tIf Employee is a Resident of Kentucky, then Wage amounts include all states."));
  EXPECT_TRUE(has("\t\tIf Employee is NOT a Resident of Kentucky, then Wage amounts include only Kentucky Wages."));
  EXPECT_TRUE(has("\t\t\t\t\tOctober\tNovember\tDecember\tQuarter"));
  // an employee of another state has no line
  for (const std::string& l : exported) EXPECT_EQ(l.find("\tNo\t"), std::string::npos) << l;
}

// Every state's health insurance report of the fourth quarter: the gross of the quarter's paychecks,
// split at 14,000.00 of the year's wages.
TEST_F(StateLayoutsDemo, HealthInsuranceTotalsSplitTheQuartersGrossAtTheLimit) {
  const auto sums = yearSums();
  const Decimal limit(14000);
  addSetting("5", "");
  run(PrintStateEndofQuarter5);
  int states = 0;
  for (const auto& [state, employees] : sums) {
    Decimal gross, subject;
    for (const auto& [id, s] : employees) {
      gross += s.quarter;
      const Decimal room = limit - (s.year - s.quarter);
      subject += room.sign() <= 0 ? Decimal() : (room < s.quarter ? room : s.quarter);
    }
    if (gross.isZero()) continue;
    ++states;
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    const std::string title = PRS.StateName.clip() + " Health Insurance Contribution Report  -  Fourth Quarter - 2026";
    auto at = std::find(exported.begin(), exported.end(), title);
    ASSERT_NE(at, exported.end()) << title;
    EXPECT_EQ(*(at + 3), "Name\tID\tSSN\tGross Wages\tOther Pay\tDeductions\tto HIC\tSubject to HIC");
    EXPECT_TRUE(has("\t\t\t" + layAmt(gross) + "\t0.00\t0.00\t" + layAmt(subject) + "\t" + layAmt(gross - subject)))
        << state;
  }
  EXPECT_GE(states, 2);
  for (const std::string& l : exported) EXPECT_EQ(l.find("14,000"), std::string::npos) << l;   // never printed
}

}  // namespace
