// The quarter-end reports' shared pieces: count labels, the period of a setting, the employee
// selection and parameter lines, the federal figures of a year, and the dispatcher's state check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_data.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/text.h"

namespace {

class QuarterBaseTest : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    EXECPR = 1;
    co.open(GLF.file());
    co.open(PRLIM.file());
    co.open(LL.file());
    co.open(PRS.file());
    db::clear(PRLIM.file());
    PRLIM.LimitID = 1;
    PRLIM.Report = cvnpr::kQuarterEndReport;
  }
  void TearDown() override { data::resetGlobals(); }

  // A fiscal period of `year`; quarter from the month unless given.
  void addPeriod(std::uint16_t n, int month, int year, int quarter = 0, int flag = 0) {
    db::clear(GLF.file());
    GLF.FiscalPeriod = n;
    GLF.StartDate = rt::date(month, 1, year);
    GLF.EndDate = rt::date(month, rt::daysInMonth(month, year), year);
    GLF.Quarter = static_cast<std::uint8_t>(quarter ? quarter : (month - 1) / 3 + 1);
    GLF.PeriodFlag = static_cast<std::uint8_t>(flag);
    ASSERT_TRUE(db::add(GLF.file())) << rt::error();
  }
  void addMonths(std::uint16_t first, int year) {
    for (int m = 1; m <= 12; ++m) addPeriod(static_cast<std::uint16_t>(first + m - 1), m, year);
  }
  void addList(const char* name, unsigned long number, const char* text = "") {
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = name;
    LL.NumericValue = number;
    LL.StringValue = text;
    ASSERT_TRUE(db::add(LL.file()));
  }
  std::vector<std::uint32_t> selected() {
    std::vector<std::uint32_t> ids;
    for (const auto& e : cvnpr::QuarterEnd().QuarterEndEmployeeQueue) ids.push_back(e.PEQID);
    return ids;
  }
};

TEST(QuarterLabels, OrdinalsAndCountLabels) {
  struct Case {
    int day;
    const char* ordinal;
  } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
               {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
  for (const Case& c : cases) {
    EXPECT_EQ(cvnpr::Ordinal(c.day), c.ordinal);
    EXPECT_EQ(cvnpr::CountDayLabel(c.day), std::string("Number of Employees Working on the ") + c.ordinal + " of the Month");
  }
  EXPECT_EQ(cvnpr::CountDayLabel(12), "Number of Employees Working on the 12th of the Month");
  EXPECT_EQ(cvnpr::CountDayLabel(0), "");
  EXPECT_EQ(cvnpr::CountDayLabel(32), "");
  std::size_t longest = 0;
  for (int d = 1; d <= 31; ++d) longest = std::max(longest, cvnpr::CountDayLabel(d).size());
  EXPECT_EQ(longest, 52u);
}

// What a deduction takes off the wages: its figure less the part the checks took after tax, never past
// zero when the clerk corrected the figure below that part.
TEST(QuarterDeductions, WhatComesOffTheWagesIsWhatWasTakenBeforeTax) {
  const struct {
    const char *amount, *afterTax, *before;
  } cases[] = {
      {"90.00", "0.00", "90.00"},   // every check took it before tax
      {"90.00", "45.00", "45.00"},  // one of two weeks after tax
      {"90.00", "90.00", "0.00"},   // the employee's row ignored the exemptions all year
      {"0.00", "90.00", "0.00"},    // the clerk set the year's figure to 0: nothing comes off, nothing is added
      {"50.00", "90.00", "0.00"},   // corrected below the part taken after tax
      {"-45.00", "0.00", "-45.00"}, // a quarter holding only a void's reversal
      {"-45.00", "-45.00", "0.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cvnpr::DeductionBeforeTax(testfx::decimal(c.amount), testfx::decimal(c.afterTax)).toString(2), c.before)
        << c.amount << " less " << c.afterTax;
}

TEST(QuarterLabels, ANewSettingStartsOnTheLastQuarterFinished) {
  struct Case {
    int month, quarter, year;
  } cases[] = {{1, 4, 2025}, {2, 4, 2025}, {3, 4, 2025}, {5, 1, 2026}, {8, 2, 2026}, {12, 3, 2026}};
  for (const Case& c : cases) {
    int q = 0, y = 0;
    cvnpr::DefaultQuarter(rt::date(c.month, 10, 2026), q, y);
    EXPECT_EQ(q, c.quarter) << c.month;
    EXPECT_EQ(y, c.year) << c.month;
  }
}

TEST_F(QuarterBaseTest, PeriodsOfQuartersMonthsAndRanges) {
  addMonths(1, 2025);
  addMonths(13, 2026);
  struct Case {
    int mode, year, from, to, current;
    std::uint16_t first, last, yearStart, m1, m2, m3;
    std::uint8_t rangeQuarter;
    const char *title, *line, *prompt, *name1, *name3;
    bool spans;
  } cases[] = {
      {2, 2026, 0, 0, 0, 13, 18, 13, 16, 17, 18, 0, "Second Quarter - 2026", "Months: April to June", "Quarter", "April", "June", false},
      {4, 2025, 0, 0, 0, 1, 12, 1, 10, 11, 12, 0, "Fourth Quarter - 2025", "Months: October to December", "Quarter", "October", "December", false},
      {5, 2026, 0, 0, 17, 17, 17, 13, 0, 0, 0, 0, "May - 2026", "Month: May", "Month", "May", "", false},
      {6, 2026, 13, 15, 0, 13, 15, 13, 13, 14, 15, 1, "First Quarter - 2026", "Months: January to March", "Quarter", "January", "March", false},
      {6, 2026, 16, 17, 0, 16, 17, 13, 16, 17, 18, 0, "April to May - 2026", "Months: April to May", "Period", "April", "June", false},
      // December to February: no quarter; the year to date of 2025 starts at its January period
      {6, 2025, 12, 14, 0, 12, 14, 1, 12, 13, 14, 0, "December to February - 2025", "Months: December to February", "Period", "December", "February", true},
      // the same range with the following year: no January period lies at or below the first period
      {6, 2026, 12, 14, 0, 12, 14, 0, 12, 13, 14, 0, "December to February - 2025", "Months: December to February", "Period", "December", "February", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " mode " + std::to_string(c.mode));
    PRLIM.Quarter = static_cast<std::uint8_t>(c.mode);
    PRLIM.W2Year = static_cast<std::uint16_t>(c.year);
    PRLIM.FPFrom = static_cast<std::uint16_t>(c.from);
    PRLIM.FPTo = static_cast<std::uint16_t>(c.to);
    cvnpr::ResolveQuarterPeriod(static_cast<std::uint16_t>(c.current));
    const auto& q = cvnpr::QuarterEnd();
    EXPECT_EQ(q.RangeFirstPeriod, c.first);
    EXPECT_EQ(q.RangeLastPeriod, c.last);
    EXPECT_EQ(q.YearStartPeriod, c.yearStart);
    EXPECT_EQ(q.MONTH1, c.m1);
    EXPECT_EQ(q.MONTH2, c.m2);
    EXPECT_EQ(q.MONTH3, c.m3);
    EXPECT_EQ(q.RangeQuarter, c.rangeQuarter);
    EXPECT_EQ(q.PeriodTitle, c.title);
    EXPECT_EQ(q.PeriodLine, c.line);
    EXPECT_EQ(q.QUARTERPROMPT, c.prompt);
    EXPECT_EQ(q.MONTH1NAME, c.name1);
    EXPECT_EQ(q.MONTH3NAME, c.name3);
    EXPECT_EQ(q.SpansYears, c.spans);
    EXPECT_EQ(q.RangeStartDate, c.first ? rt::date(c.first > 12 ? c.first - 12 : c.first, 1, c.first > 12 ? 2026 : 2025) : 0);
    EXPECT_EQ(q.YearStartDate, c.yearStart ? rt::date(1, 1, c.yearStart == 1 ? 2025 : 2026) : 0);
  }
}

TEST_F(QuarterBaseTest, PeriodsPassedOverAndSeveralJanuaryPeriods) {
  // a closing period of one day, a flagged period and two periods starting in January
  addPeriod(1, 1, 2026);
  addPeriod(2, 1, 2026);
  addPeriod(3, 2, 2026);
  addPeriod(4, 3, 2026);
  addPeriod(5, 3, 2026, 1, 1);   // flagged: not counted
  db::clear(GLF.file());
  GLF.FiscalPeriod = 6;
  GLF.StartDate = GLF.EndDate = rt::date(3, 31, 2026);
  GLF.Quarter = 1;
  ASSERT_TRUE(db::add(GLF.file()));
  PRLIM.Quarter = 1;
  PRLIM.W2Year = 2026;
  cvnpr::ResolveQuarterPeriod(0);
  const auto& q = cvnpr::QuarterEnd();
  EXPECT_EQ(q.MONTH1, 2);
  EXPECT_EQ(q.MONTH2, 3);
  EXPECT_EQ(q.MONTH3, 4);
  EXPECT_EQ(q.RangeFirstPeriod, 1);
  EXPECT_EQ(q.YearStartPeriod, 2);   // the highest-numbered January period
  // a quarter without periods in the year leaves its months 0
  PRLIM.W2Year = 2024;
  cvnpr::ResolveQuarterPeriod(0);
  EXPECT_EQ(q.MONTH3, 0);
  EXPECT_EQ(q.RangeEndDate, 0);
}

TEST_F(QuarterBaseTest, SelectionByRangeListConditionsStatusAndOrder) {
  auto add = [&](std::uint16_t id, const char* last, const char* first, std::uint8_t status, long ssn, int exec = 0,
                 const char* ud11 = "") {
    ASSERT_TRUE(co.addEmployee(id, last, first, status, [&](PREMP_Record& e) {
      e.SSN = ssn;
      e.Executive = static_cast<std::uint8_t>(exec);
      e.UD11 = ud11;
    }));
  };
  add(5, "Adams", "Zoe", 1, 300);
  add(3, "Brown", "Amy", 1, -5, 0, "north");
  add(9, "Brown", "Carl", 0, 100);
  add(2, "Brown", "Dan", 1, 200, 1);
  add(7, "Clark", "Eve", 1, 50, 0, "NORTH");
  struct Case {
    const char* what;
    int selection;
    const char *from, *to, *order;
    int inactive, execpr;
    bool condition;
    std::vector<std::uint32_t> ids;
  } cases[] = {
      {"all by name", 0, "", "", "N", 1, 1, false, {5, 3, 9, 2, 7}},
      {"inactive left out", 0, "", "", "N", 0, 1, false, {5, 3, 2, 7}},
      {"executives hidden", 0, "", "", "N", 1, 0, false, {5, 3, 9, 7}},
      {"by number", 0, "", "", "I", 1, 1, false, {2, 3, 5, 7, 9}},
      {"by stored SSN", 0, "", "", "S", 1, 1, false, {3, 7, 9, 2, 5}},
      {"name range", 1, "Brown, Carl", "Brown, Dan", "N", 1, 1, false, {9, 2}},
      {"range to another name", 1, "Brown, B", "Clark, Eve", "N", 1, 1, false, {9, 2, 7}},
      {"list", 2, "", "", "N", 1, 1, false, {7, 3}},
      {"user-defined field", 0, "", "", "N", 1, 1, true, {3, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::empty(LL.file());
    PRLIM.SelectedEmployees = static_cast<std::uint8_t>(c.selection);
    PRLIM.NameFrom = c.from;
    PRLIM.NameTo = c.to;
    PRLIM.PrintOrder = c.order;
    PRLIM.PrintInactive = static_cast<std::uint8_t>(c.inactive);
    EXECPR = static_cast<std::uint8_t>(c.execpr);
    if (c.selection == 2) {
      addList("EmployeeID", 7);
      addList("EmployeeID", 3);
    }
    if (c.condition) {
      addList("PREmpUD", 11, "North");
      addList("PREmpUD", 0, "ignored");
    }
    cvnpr::SelectQuarterEmployees({});
    std::vector<std::uint32_t> want = c.ids;
    if (c.selection == 2) want = {3, 7};   // a list keeps the name order
    EXPECT_EQ(selected(), want);
  }
  EXPECT_TRUE(cvnpr::QuarterEmployeeSelected(7));
  EXPECT_FALSE(cvnpr::QuarterEmployeeSelected(5));
}

TEST_F(QuarterBaseTest, SelectionOfAYearTakesOnlyEmployeesWithItsFigures) {
  ASSERT_TRUE(co.addEmployee(1, "Able", "Ann"));
  ASSERT_TRUE(co.addEmployee(2, "Baker", "Bob"));
  co.open(PRP.file());
  db::clear(PRP.file());
  PRP.EmployeeID = 2;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::add(PRP.file()));
  cvnpr::SelectQuarterEmployees({.requireYear = true, .year = 2026});
  EXPECT_EQ(selected(), std::vector<std::uint32_t>{2});
}

TEST_F(QuarterBaseTest, ParameterLines) {
  ASSERT_TRUE(co.addEmployee(4, "Smith", "Ann", 1, [](PREMP_Record& e) { e.Suffix = "Jr"; }));
  for (int i = 10; i < 20; ++i) ASSERT_TRUE(co.addEmployee(static_cast<std::uint16_t>(i), "Longname", "Person"));
  co.open(USD.file());
  db::clear(USD.file());
  USD.File = "PREmp";
  USD.U12 = "Crew";
  ASSERT_TRUE(db::add(USD.file()));
  PRLIM.ReportTitle = "Quarterly";
  PRLIM.PrintInactive = 1;
  PRLIM.IncludeTaxDeferred = 1;
  PRLIM.Labor = 1;
  PRLIM.SelectedEmployees = 2;
  EXECPR = 0;
  addList("EmployeeID", 4);
  for (int i = 10; i < 20; ++i) addList("EmployeeID", static_cast<unsigned long>(i));
  addList("PREmpUD", 12, "East");
  addList("PREmpUD", 16, "x");
  cvnpr::QuarterParameterLines p;
  p.addHead();
  p.add("Months: January to March");
  p.addSelection();
  const auto& l = p.lines();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], "Payroll > Reports > End of Quarter Reports");
  EXPECT_EQ(l[1], "Report Title: Quarterly");
  EXPECT_EQ(l[2], "Print Inactive Employees");
  EXPECT_EQ(l[3], "Include Tax Deferred Deductions in Gross");
  EXPECT_EQ(l[5], "Year to Date Reported is Current for the Selected Quarter");
  EXPECT_EQ(l[6], "Executive Payroll Records Excluded");
  EXPECT_EQ(l[7].substr(0, 32), "Employees: (4) Ann Smith, Jr (10");
  EXPECT_EQ(l[7].substr(l[7].size() - 3), "...");
  EXPECT_LE(l[7].size(), 103u);
  EXPECT_NE(l[7][l[7].size() - 4], ' ');
  EXPECT_EQ(l[8], "Employee User Defined: Crew = East");
  EXPECT_EQ(l[9], "Employee User Defined:");
  for (int i = 0; i < 10; ++i) p.add("more");
  EXPECT_EQ(p.lines().size(), 14u);
  EXPECT_EQ(p.limit(12), "more");
  EXPECT_EQ(p.limit(15), "");
}

TEST_F(QuarterBaseTest, FederalFiguresComeFromTheYearsRow) {
  struct Case {
    int year;
    const char *ssLimit, *ssRate2, *addRate;
  } cases[] = {{2012, "110100", "4.2", "0"}, {2015, "118500", "6.2", "0.9"}, {2025, "176100", "6.2", "0.9"},
               {2026, "184500", "6.2", "0.9"}};
  for (const Case& c : cases) {
    auto f = cvnpr::FederalYearFigures(c.year);
    ASSERT_TRUE(f.has_value()) << c.year;
    EXPECT_EQ(f->SSLimit.toString(), c.ssLimit);
    EXPECT_EQ(f->SSRate2.toString(), c.ssRate2);
    EXPECT_EQ(f->SSRate.toString(), "6.2");
    EXPECT_EQ(f->MCRate.toString(), "1.45");
    EXPECT_EQ(f->MCLimit.toString(), "0");
    EXPECT_EQ(f->MCAdditionalRate.toString(), c.addRate);
    EXPECT_EQ(f->FedUnempLimit.toString(), "7000");
    EXPECT_EQ((f->FedUnempRate - f->FedUnempCredit).toString(), "0.6");
  }
  // a year the program does not know is refused, not computed with another year's figures
  EXPECT_FALSE(cvnpr::FederalYearFigures(2027).has_value());
  EXPECT_NE(cvnpr::NoFederalYearText(2027).find("2027"), std::string::npos);
  // the company's own figures for a year stay as they are
  co.open(PRFY.file());
  PRFY.Year = 2026;
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  PRFY.SSLimit = rt::Decimal(190000);
  ASSERT_TRUE(db::put(PRFY.file()));
  EXPECT_EQ(cvnpr::FederalYearFigures(2026)->SSLimit.toString(), "190000");
}

TEST_F(QuarterBaseTest, DispatcherLabelsFilesAndPutsBackOnlyMissingStates) {
  auto addState = [](const char* id, const char* name) {
    db::clear(PRS.file());
    PRS.StateID = id;
    PRS.StateName = name;
    ASSERT_TRUE(db::add(PRS.file()));
  };
  addState("KY", "Kentucky");
  addState("OK", "Oklahoma");
  cvnpr::TakeStateBackup();
  // a report that damages the table: one state lost, another changed since the copy
  std::vector<std::string> ran;
  cvnpr::RegisterExport("PrintFedEndOfQuarter", "", [&] {
    ran.push_back("fed " + cvnpr::QuarterEnd().DAYOFMONTHPROMPT);
    PRS.StateID = "KY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.StateName = "Kentucky changed";
    ASSERT_TRUE(db::put(PRS.file()));
    PRS.StateID = "OK";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    ASSERT_TRUE(db::del(PRS.file()));
  });
  cvnpr::RegisterExport("PrintStateEndofQuarter3", "", [&] { ran.push_back("state 3"); });
  PRLIM.StateFederal = "F";
  PRLIM.NonTaxDeductions = 0;
  EMAILME = 1;
  ui::Script s;
  s.answer("Damaged File Repaired, Please Report to Tessaly", "&OK");
  s.run(PRINTENDOFQUARTERSERVER);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(ran, std::vector<std::string>{"fed Number of Employees Working on the 12th of the Month"});
  EXPECT_EQ(PDFFILENAME.clip(), co.folder() + "/Federal Quarter End Report.pdf");
  EXPECT_EQ(EMAILME, 0);
  EXPECT_TRUE(s.shown("the printing of the Federal End of Quarter Reports."));
  PRS.StateID = "OK";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  EXPECT_EQ(PRS.StateName.clip(), "Oklahoma");
  PRS.StateID = "KY";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  EXPECT_EQ(PRS.StateName.clip(), "Kentucky changed");   // a change made since the copy is kept

  // a state format runs its report; nothing missing, no message
  ran.clear();
  PRLIM.StateFederal = "S";
  PRLIM.ReportType = "3";
  PRLIM.NonTaxDeductions = 21;
  ui::Script t;
  t.run(PRINTENDOFQUARTERSERVER);
  ASSERT_EQ(t.failure(), "");
  EXPECT_EQ(ran, std::vector<std::string>{"state 3"});
  EXPECT_EQ(cvnpr::QuarterEnd().DAYOFMONTHPROMPT, "Number of Employees Working on the 21st of the Month");
  EXPECT_EQ(PDFFILENAME.clip(), co.folder() + "/State Quarter End Report.pdf");
  EXPECT_FALSE(t.shown("Damaged File Repaired"));
  EXPECT_EQ(cvnpr::QuarterReportName("S", "6"), "");
  EXPECT_EQ(cvnpr::QuarterReportName("S", "4"), "Employer's Quarterly Wage Report");
}

}  // namespace
