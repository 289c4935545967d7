// The state quarter-end reports: the figures' worked examples as tables, small companies that show
// the rules of the frame and the layouts, and the three layouts on the demonstration year against the
// sums of the quarter's transactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_frame.h"
#include "cvnpr/state/state_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/report/render.h"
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

std::string amt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

// ---- the figures ----------------------------------------------------------------------------------

TEST(StateFigures, AmountOwedRateAndSuiSplit) {
  struct Owed {
    double rate;
    const char *wages, *owed, *shown, *exported;
  };
  for (const Owed& c : std::vector<Owed>{{2.7, "10000.00", "270.00", "2.7", "2.70%"},
                                         {3.4, "10000.00", "340.00", "3.4", "3.40%"},
                                         {2.7, "10001.00", "270.03", "2.7", "2.70%"},
                                         {1.2345, "1000.00", "12.35", "1.235", "1.24%"},
                                         {0, "5000.00", "0.00", "0", "0.00%"}}) {
    SCOPED_TRACE(c.rate);
    const std::string text = cvnpr::StateRateText(c.rate);
    EXPECT_EQ(cvnpr::StateAmountOwed(text, testfx::decimal(c.wages)), testfx::decimal(c.owed));
    EXPECT_EQ(cvnpr::StateRateShown(text), testfx::decimal(c.shown));
    EXPECT_EQ(rt::trim(rt::format(cvnpr::StateRateShown(text), "@n-8.2~%~")), c.exported);
  }
  EXPECT_EQ(rt::trim(rt::format(cvnpr::StateRateShown("2.7"), "@n-9.3~%~")), "2.700%");

  // wages subject to SUI and the split: the wages in excess are the wages subject less the SUI wages,
  // never below 0 (the SUI exempt deductions are not in excess of the limit)
  struct Split {
    const char *gross, *exempt, *sui, *subject, *below, *excess;
  };
  for (const Split& c : std::vector<Split>{{"1000.00", "100.00", "900.00", "900.00", "900.00", "0.00"},
                                           {"1000.00", "0.00", "400.00", "1000.00", "400.00", "600.00"},
                                           {"1000.00", "100.00", "400.00", "900.00", "400.00", "500.00"},
                                           {"1000.00", "0.00", "1200.00", "1000.00", "1200.00", "0.00"},
                                           {"0.00", "0.00", "500.00", "500.00", "500.00", "0.00"}}) {
    SCOPED_TRACE(std::string(c.gross) + " " + c.exempt + " " + c.sui);
    const Decimal subject = cvnpr::WagesSubjectToSui(testfx::decimal(c.gross), testfx::decimal(c.exempt), testfx::decimal(c.sui));
    EXPECT_EQ(subject, testfx::decimal(c.subject));
    const cvnpr::StateSuiSplit s = cvnpr::SplitSuiWages(subject, testfx::decimal(c.sui));
    EXPECT_EQ(s.below, testfx::decimal(c.below));
    EXPECT_EQ(s.excess, testfx::decimal(c.excess));
  }
}

// ---- a small company ------------------------------------------------------------------------------

// Runs a report through its preview, pressing export; answers the export lines.
class StateReportRun {
 public:
  StateReportRun() {
    cvnpr::UseReportKit();
    kept_ = fw::reportServices();
    fw::ReportServices s = kept_;
    s.writeExport = [this](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    auto writer = kept_.writePdf;
    s.writePdf = [this, writer](const report::Report& r, const std::vector<std::string>& files, const std::string& file,
                                bool view) {
      dumps.clear();
      for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
      return writer(r, files, file, view);
    };
    fw::setReportServices(s);
  }
  ~StateReportRun() { fw::setReportServices(kept_); }
  std::string run(void (*report)()) {
    exported.clear();
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(report);
    return s.failure();
  }
  // The line of the export that starts with `head`, after the line `after` when given.
  std::string line(const std::string& head, const std::string& after = "") const {
    bool seen = after.empty();
    for (const std::string& l : exported) {
      if (!seen) {
        seen = l == after;
        continue;
      }
      if (l.rfind(head, 0) == 0) return l;
    }
    return "";
  }
  // The totals line of a state (the first line after its title that starts with three tabs and a figure).
  std::string totals(const std::string& title) const {
    bool seen = false;
    for (const std::string& l : exported) {
      if (!seen) {
        seen = l == title;
        continue;
      }
      if (l.size() > 3 && l.rfind("\t\t\t", 0) == 0 && l[3] != '\t') return l;
    }
    return "";
  }
  // Runs a report through its preview into a PDF; the pages' dumps are left in `dumps`.
  std::string pages(void (*report)(), const std::string& pdf) {
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option2");
    s.file(pdf);
    s.answer("View PDF?", "&No");
    s.run(report);
    return s.failure();
  }
  std::vector<std::string> exported;
  std::string dumps;

 private:
  fw::ReportServices kept_;
};

class StateFrameSmall : public ::testing::Test {
 protected:
  void SetUp() override {
    data::resetGlobals();
    co = std::make_unique<testfx::Company>();
    ASSERT_TRUE(co->ok());
    DATAPATH = co->folder();
    USERID = "ABC";
    ASSERT_TRUE(co->addUser("ABC"));
    EXECPR = 1;
    COMPANYNAME = "Small Builders";
    GLO.PRINTPREVIEW = 1;
    for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file(), &PRLO.file(), &PREL.file(), &PRPL.file(), &GLF.file(),
                        &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRD.file(), &PRED.file(), &PRPD.file(),
                        &PRLIM.file(), &PRE.file()})
      ASSERT_TRUE(co->open(*f));
    // the monthly periods of 2026, numbered 100..111
    for (int m = 1; m <= 12; ++m) {
      db::clear(GLF.file());
      GLF.FiscalPeriod = static_cast<std::uint16_t>(99 + m);
      GLF.Label = (m < 10 ? "0" : "") + std::to_string(m) + "/26";
      GLF.StartDate = rt::date(m, 1, 2026);
      GLF.EndDate = rt::date(m + 1 > 12 ? 1 : m + 1, 1, m == 12 ? 2027 : 2026) - 1;
      GLF.Quarter = static_cast<std::uint8_t>((m - 1) / 3 + 1);
      ASSERT_TRUE(db::add(GLF.file())) << rt::error();
    }
    CURRENTFISCALPERIOD = 111;
    addState("KY", "Kentucky", 2.7);
    addState("FL", "Florida", 3.4);
  }
  void TearDown() override {
    co.reset();
    data::resetGlobals();
  }

  void addState(const char* id, const char* name, double rate) {
    db::clear(PRS.file());
    PRS.StateID = id;
    PRS.StateName = name;
    PRS.UnempEmployerRate = rate;
    PRS.UnempWageLimit = Decimal(11000);
    ASSERT_TRUE(db::add(PRS.file())) << rt::error();
  }
  // An employee's state record and yearly state figures of 2026: quarter 1 gross, tax, unemployment
  // wages and non-taxable deductions.
  void addYear(std::uint16_t emp, const char* state, const char* gross, const char* tax, const char* unemp,
               const char* nonTax = "0") {
    db::clear(PRES.file());
    PRES.EmployeeID = emp;
    PRES.StateID = state;
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = emp;
    PRES.StateID = state;
    ASSERT_TRUE(db::add(PRES.file())) << rt::error();
    db::clear(PRPS.file());
    PRPS.EmployeeID = emp;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    PRPS.Q1StateGrossUser = testfx::decimal(gross);
    PRPS.YTDStateGrossUser = testfx::decimal(gross);
    PRPS.Q1StateTaxUser = testfx::decimal(tax);
    PRPS.Q1UnemploymentWagesUser = testfx::decimal(unemp);
    PRPS.Q1StateNonTaxableDedUser = testfx::decimal(nonTax);
    ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
  }
  void addLocality(std::uint16_t emp, const char* id, const char* state, const char* q1Tax) {
    PRLO.LocalID = id;
    if (!db::get(PRLO.KEYLOCALID)) {
      db::clear(PRLO.file());
      PRLO.LocalID = id;
      PRLO.StateID = state;
      PRLO.LocalName = id;
      ASSERT_TRUE(db::add(PRLO.file())) << rt::error();
    }
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = emp;
    PREL.LocalityID = id;
    ASSERT_TRUE(db::add(PREL.file())) << rt::error();
    db::clear(PRPL.file());
    PRPL.EmployeeID = emp;
    PRPL.LocalityID = id;
    PRPL.EarningsYear = 2026;
    PRPL.Q1LocalTaxUser = testfx::decimal(q1Tax);
    ASSERT_TRUE(db::add(PRPL.file())) << rt::error();
  }
  // A paid paycheck of the period with one detail line per (state, hours, wages).
  struct Line {
    const char* state;
    const char *hours, *wages;
    // the line's state tax, and the check's tax state's wages and tax on a line of another state
    const char *with = "0", *residentWages = "0", *residentWith = "0";
  };
  void addPaycheck(std::uint16_t emp, std::uint16_t period, const char* taxState, const std::vector<Line>& lines,
                   const char* nonTaxPay = "0") {
    ASSERT_TRUE(co->addTransaction(0, emp, [&](PRTRANS_Record& t) {
      t.Paid = 1;
      t.FPPaid = period;
      t.TaxState = taxState;
      t.NonTaxPay = testfx::decimal(nonTaxPay);
      t.CheckDate = rt::date(period - 99, 15, 2026);
      t.PeriodEndDate = rt::date(period - 99, 12, 2026);
    }));
    const std::int32_t trans = PRTR.TransID;
    for (const Line& l : lines) {
      db::clear(PRDET.file());
      ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
      PRDET.TransID = trans;
      PRDET.EmployeeID = emp;
      PRDET.State = l.state;
      PRDET.UnempState = l.state;
      PRDET.RegHours = testfx::decimal(l.hours);
      PRDET.StateWages = testfx::decimal(l.wages);
      PRDET.StateWith = testfx::decimal(l.with);
      PRDET.ResidentWages = testfx::decimal(l.residentWages);
      PRDET.ResidentWith = testfx::decimal(l.residentWith);
      PRDET.StateUnempWages = testfx::decimal(l.wages);
      ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
    }
  }
  // A state setting of the format for the first quarter of 2026 (every state unless named).
  void addSetting(const char* format, int quarter = 1, std::uint16_t from = 0, std::uint16_t to = 0) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kQuarterEndReport;
    PRLIM.ReportTitle = "Small";
    PRLIM.StateFederal = "S";
    PRLIM.ReportType = format;
    PRLIM.W2Year = 2026;
    PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
    PRLIM.FPFrom = from;
    PRLIM.FPTo = to;
    PRLIM.PrintOrder = "I";
    PRLIM.IncludeAddress = 1;
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
  }

  std::unique_ptr<testfx::Company> co;
};

// An employee of two states with a Kentucky locality: the local tax is Kentucky's alone, so the two
// states' local withholding add up to what was withheld.
TEST_F(StateFrameSmall, LocalWithholdingCountsInTheLocalitysStateOnly) {
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  addYear(1, "KY", "5000.00", "200.00", "5000.00");
  addYear(1, "FL", "3000.00", "0.00", "3000.00");
  addLocality(1, "LOU", "KY", "110.00");
  addSetting("1");
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Kentucky) End-of-Quarter Report  -  First Quarter - 2026"),
            "Able, Ann\t1\t000-00-0000\t5,000.00\t5,000.00\t5,000.00\t200.00\t110.00");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Florida) End-of-Quarter Report  -  First Quarter - 2026"),
            "Able, Ann\t1\t000-00-0000\t3,000.00\t3,000.00\t3,000.00\t0.00\t0.00");
  // Florida's summary: 3.4 percent of 3,000.00
  EXPECT_EQ(run.line("\tState Unemployment:", "State (Florida) End-of-Quarter Report  -  First Quarter - 2026"),
            "\tState Unemployment:\t\t\t\t3.40%\t3,000.00\t102.00");
}

// Missouri's two cities each in a column of its own: Kansas City's and St. Louis's withholding apart
// (an employee of each, one of both), each column totalled; a state of one locality keeps its one
// "Local" column. The page's picture for a look.
TEST_F(StateFrameSmall, EachLocalityOfAStateHasAColumnOfItsOwn) {
  addState("MO", "Missouri", 1.0);
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  ASSERT_TRUE(co->addEmployee(2, "Baker", "Bo"));
  ASSERT_TRUE(co->addEmployee(3, "Cole", "Cy"));
  addYear(1, "MO", "4000.00", "150.00", "4000.00");
  addYear(2, "MO", "3000.00", "110.00", "3000.00");
  addYear(3, "MO", "5000.00", "190.00", "5000.00");
  addLocality(1, "KCMO", "MO", "40.00");
  addLocality(2, "STL", "MO", "30.00");
  addLocality(3, "KCMO", "MO", "20.00");
  addLocality(3, "STL", "MO", "30.00");
  for (const auto& [id, name] : {std::pair{"KCMO", "Kansas City"}, std::pair{"STL", "St. Louis"}}) {
    PRLO.LocalID = id;
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    PRLO.LocalName = name;
    ASSERT_TRUE(db::put(PRLO.file()));
  }
  addYear(4, "KY", "2000.00", "80.00", "2000.00");
  ASSERT_TRUE(co->addEmployee(4, "Dunn", "Di"));
  addLocality(4, "LOU", "KY", "44.00");
  addSetting("1");
  StateReportRun run;
  const std::string mo = "State (Missouri) End-of-Quarter Report  -  First Quarter - 2026";
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(run.line("Employee\t", mo), "Employee\t\t\tState Gross Wages\t\tState Unemployment\tState\tKansas City\tSt. Louis");
  EXPECT_EQ(run.line("Able, Ann\t", mo), "Able, Ann\t1\t000-00-0000\t4,000.00\t4,000.00\t4,000.00\t150.00\t40.00\t0.00");
  EXPECT_EQ(run.line("Baker, Bo\t", mo), "Baker, Bo\t2\t000-00-0000\t3,000.00\t3,000.00\t3,000.00\t110.00\t0.00\t30.00");
  EXPECT_EQ(run.line("Cole, Cy\t", mo), "Cole, Cy\t3\t000-00-0000\t5,000.00\t5,000.00\t5,000.00\t190.00\t20.00\t30.00");
  // totals: Kansas City 40.00 + 20.00, St. Louis 30.00 + 30.00
  EXPECT_EQ(run.totals(mo), "\t\t\t12,000.00\t12,000.00\t12,000.00\t450.00\t60.00\t60.00");
  const std::string ky = "State (Kentucky) End-of-Quarter Report  -  First Quarter - 2026";
  EXPECT_EQ(run.line("Employee\t", ky), "Employee\t\t\tState Gross Wages\t\tState Unemployment\tState\tLocal");
  EXPECT_EQ(run.line("Dunn, Di\t", ky), "Dunn, Di\t4\t000-00-0000\t2,000.00\t2,000.00\t2,000.00\t80.00\t44.00");
  // the pages, each as a picture too
  const fw::ReportServices dumping = fw::reportServices();
  fw::ReportServices pictures = dumping;
  pictures.writePdf = [&](const report::Report& r, const std::vector<std::string>& files, const std::string& file,
                          bool view) {
    std::string why;
    for (std::size_t k = 0; k < files.size(); ++k) {
      const std::string png = "cvn_state_locals_" + std::to_string(k + 1) + ".png";
      EXPECT_TRUE(report::writePng(files[k], (std::filesystem::current_path() / png).string(), 100, why)) << why;
    }
    return dumping.writePdf(r, files, file, view);
  };
  fw::setReportServices(pictures);
  const std::string failure = run.pages(PrintStateEndofQuarter, co->folder() + "/locals.pdf");
  fw::setReportServices(dumping);
  ASSERT_EQ(failure, "");
  const std::size_t missouri = run.dumps.find("State (Missouri)");
  ASSERT_NE(missouri, std::string::npos) << run.dumps;
  for (const char* shown : {"\"Kansas City\"", "\"St. Louis\"", "60.00\""})
    EXPECT_NE(run.dumps.find(shown, missouri), std::string::npos) << shown;
}

// A range of fiscal periods: the period columns are the range's paychecks of the state, the year to
// date the yearly figures through the range's quarter less the state wages paid after the range in
// that quarter; "Show Wages for All States" puts the employee's gross of every state on each line.
TEST_F(StateFrameSmall, RangeOfPeriodsAndWagesOfAllStates) {
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  addYear(1, "KY", "5000.00", "0.00", "5000.00");
  addYear(1, "FL", "2000.00", "0.00", "2000.00");
  addPaycheck(1, 100, "KY", {{"KY", "40", "800.00"}});
  addPaycheck(1, 101, "KY", {{"KY", "40", "700.00"}, {"FL", "8", "300.00"}});
  addPaycheck(1, 102, "KY", {{"KY", "40", "600.00"}});
  addSetting("1", 6, 100, 101);
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Kentucky) Tax Report"),
            "Able, Ann\t1\t000-00-0000\t4,400.00\t1,500.00\t1,500.00\t0.00\t0.00");
  EXPECT_NE(std::find(run.exported.begin(), run.exported.end(), "Fiscal Periods from (100)01/26 to (101)02/26"),
            run.exported.end());

  addSetting("1");
  PRLIM.IncludeGL = 1;
  ASSERT_TRUE(db::put(PRLIM.file()));
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  for (const char* state : {"Kentucky", "Florida"})
    EXPECT_EQ(run.line("Able, Ann\t", std::string("State (") + state + ") End-of-Quarter Report  -  First Quarter - 2026")
                  .substr(0, 42),
              "Able, Ann\t1\t000-00-0000\t7,000.00\t7,000.00\t")
        << state;
  EXPECT_NE(std::find(run.exported.begin(), run.exported.end(),
                      "Year to date and Quarter to date Gross Wages include wages earned in ALL STATES"),
            run.exported.end());
}

// The current month: the state records' month figures under "Month", the unemployment wages of the
// month; a yearly record whose quarters do not add up to its year marks its line with "*" and puts the
// note under that state's summary only.
TEST_F(StateFrameSmall, CurrentMonthAndTheQuarterCheck) {
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  addYear(1, "FL", "3000.00", "0.00", "3000.00");
  addYear(1, "KY", "5000.00", "200.00", "5000.00");
  PRPS.YTDStateGrossUser = testfx::decimal("5100.00");   // the quarters say 5,000.00
  ASSERT_TRUE(db::put(PRPS.file()));
  PRES.MTDStateGross = testfx::decimal("1200.00");
  PRES.MTDStateTax = testfx::decimal("48.00");
  PRES.MTDUnemploymentWages = testfx::decimal("1100.00");
  ASSERT_TRUE(db::put(PRES.file()));
  CURRENTFISCALPERIOD = 101;   // February: the year to date runs through the first quarter
  addSetting("1", 5);
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Kentucky) Tax Report for Current Month to Date"),
            "Able, Ann\t1\t000-00-0000\t5,000.00\t1,200.00\t1,100.00\t48.00\t0.00");
  EXPECT_EQ(run.line("Name\t"), "Name\tID\tSSN\tYear\tMonth\tTaxable Wages\tWithholding\tWithholding");

  addSetting("1");
  ASSERT_EQ(run.pages(PrintStateEndofQuarter, co->folder() + "/check.pdf"), "");
  const std::string note = "*-Quarter to date fields do not equal the year to date field in the employee record.";
  const std::size_t florida = run.dumps.find("State (Florida)"), kentucky = run.dumps.find("State (Kentucky)");
  ASSERT_NE(kentucky, std::string::npos) << run.dumps;
  ASSERT_LT(florida, kentucky);
  const std::size_t at = run.dumps.find(note);
  EXPECT_GT(at, kentucky) << run.dumps;
  EXPECT_EQ(run.dumps.find(note, at + 1), std::string::npos);
  EXPECT_NE(run.dumps.find("\"*\"", kentucky), std::string::npos) << run.dumps.substr(kentucky, 3000);
}

// The unemployment tax report's hours are the hours of the state's detail lines in the quarter's
// periods, kept with their fractions (two paychecks of 7.50 hours are 15), and the wages in excess
// are the wages subject to SUI less the SUI wages.
TEST_F(StateFrameSmall, UnemploymentHoursOfTheStateAndItsQuarter) {
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  addYear(1, "KY", "1000.00", "0.00", "400.00");
  addYear(1, "FL", "500.00", "0.00", "500.00");
  addPaycheck(1, 100, "KY", {{"KY", "7.50", "500.00"}, {"FL", "10.00", "500.00"}});
  addPaycheck(1, 101, "KY", {{"KY", "7.50", "500.00"}});
  addPaycheck(1, 102, "KY", {{"KY", "0.00", "0.00"}});
  addPaycheck(1, 103, "KY", {{"KY", "40.00", "900.00"}});   // April: another quarter
  addSetting("3");
  PRLIM.OtherIncome = 1;
  CURRENTFISCALPERIOD = 101;   // the counts take the quarter's months of the year, not those before February
  PRLIM.FPFrom = 103;   // a range the setting kept from an earlier use: not the quarter's periods
  PRLIM.FPTo = 103;
  ASSERT_TRUE(db::put(PRLIM.file()));
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter3), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Kentucky) Unemployment Tax Report  -  First Quarter - 2026"),
            "Able, Ann\t1\t000-00-0000\t15.00\t1,000.00\t0.00\t1,000.00\t400.00\t600.00");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Florida) Unemployment Tax Report  -  First Quarter - 2026"),
            "Able, Ann\t1\t000-00-0000\t10.00\t500.00\t0.00\t500.00\t500.00\t0.00");
  EXPECT_EQ(run.line("\tTotal Number of Employees:", "State (Kentucky) Unemployment Tax Report  -  First Quarter - 2026"),
            "\tTotal Number of Employees:\t\t\t\t1\t1\t1\t1");
  EXPECT_EQ(run.line("\tTotal Number of Employees:", "State (Florida) Unemployment Tax Report  -  First Quarter - 2026"),
            "\tTotal Number of Employees:\t\t\t\t1\t0\t0\t1");
}

// A deduction exempt from state tax and unemployment that the employee's row took after tax (its
// check's deduction row says so) stays in the wages, and one taken before tax comes off them once: the
// unemployment report's exempt deductions count only the one taken before tax. Two checks of 1,000.00 with a medical of 45.00, the second taken after tax:
// exempt 45.00 (was 90.00), subject to SUI 2,000.00 - 45.00 = 1,955.00, all of it SUI wages.
TEST_F(StateFrameSmall, ExemptDeductionsTakenBeforeTaxComeOffOnceAndThoseAfterTaxNever) {
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  db::clear(PRD.file());
  PRD.DedNumber = 2;
  PRD.Description = "Medical";
  PRD.ExemptStateTax = PRD.ExemptStateUnemp = 1;
  ASSERT_TRUE(db::add(PRD.file())) << rt::error();
  addYear(1, "KY", "2000.00", "0.00", "1955.00", "45.00");
  for (const auto& [period, wages, afterTax] :
       {std::tuple{std::uint16_t(100), "955.00", 0}, std::tuple{std::uint16_t(101), "1000.00", 1}}) {
    addPaycheck(1, period, "KY", {{"KY", "40", wages}});
    const std::int32_t trans = PRTR.TransID;
    db::clear(PRTRD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
    PRTRD.TransID = trans;
    PRTRD.EmployeeID = 1;
    PRTRD.DedNumber = 2;
    PRTRD.Amount = testfx::decimal("45.00");
    PRTRD.CheckDate = PRTR.CheckDate;
    PRTRD.AfterTax = static_cast<std::uint8_t>(afterTax);
    ASSERT_TRUE(db::add(PRTRD.file())) << rt::error();
  }
  addSetting("3");
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter3), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Kentucky) Unemployment Tax Report  -  First Quarter - 2026"),
            "Able, Ann\t1\t000-00-0000\t80.00\t2,000.00\t45.00\t1,955.00\t1,955.00\t0.00");

  // A range of the two periods: the lines' state wages (955.00 + 1,000.00) are the taxable wages, the
  // medical taken before tax already out. The register's gross takes it back (2,000.00), its taxable
  // wages stay 1,955.00 (were 1,865.00: both medicals taken off the taxable wages again); the standard
  // layout's gross is the taxable 1,955.00 too (was 1,865.00), its year the yearly 2,000.00 - 45.00.
  addSetting("2", 6, 100, 101);
  ASSERT_EQ(run.run(PrintStateEndofQuarter2), "");
  EXPECT_EQ(run.line("Able, Ann\t"), "Able, Ann\t1\t000-00-0000\t2,000.00\t0.00\t0.00\t0.00\t45.00\t1,955.00\t0.00");
  addSetting("1", 6, 100, 101);
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (Kentucky) Tax Report"),
            "Able, Ann\t1\t000-00-0000\t1,955.00\t1,955.00\t1,955.00\t0.00\t0.00");
  // with tax-deferred deductions included, the medical taken before tax is back in the wages:
  // 1,955.00 + 45.00 = 2,000.00 in the standard layout and the register's taxable wages
  for (const char* format : {"1", "2"}) {
    addSetting(format, 6, 100, 101);
    PRLIM.IncludeTaxDeferred = 1;
    ASSERT_TRUE(db::put(PRLIM.file()));
    ASSERT_EQ(run.run(format[0] == '1' ? PrintStateEndofQuarter : PrintStateEndofQuarter2), "");
    EXPECT_EQ(run.line("Able, Ann\t"), format[0] == '1'
                                           ? "Able, Ann\t1\t000-00-0000\t2,000.00\t2,000.00\t1,955.00\t0.00\t0.00"
                                           : "Able, Ann\t1\t000-00-0000\t2,000.00\t0.00\t0.00\t0.00\t45.00\t2,000.00\t0.00")
        << format;
  }
}

// The earnings register: non-taxable deductions larger than the gross leave taxable wages of 0 for
// every employee, and a range of periods takes the other pay from the range's paychecks.
TEST_F(StateFrameSmall, RegisterTaxableWagesAndRange) {
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  ASSERT_TRUE(co->addEmployee(2, "Baker", "Bob"));
  addYear(1, "KY", "100.00", "5.00", "100.00", "300.00");
  addYear(2, "KY", "10000.00", "400.00", "10000.00", "500.00");
  addSetting("2");
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter2), "");
  EXPECT_EQ(run.line("Able, Ann\t"), "Able, Ann\t1\t000-00-0000\t100.00\t0.00\t0.00\t0.00\t300.00\t0.00\t5.00");
  EXPECT_EQ(run.line("Baker, Bob\t"), "Baker, Bob\t2\t000-00-0000\t10,000.00\t0.00\t0.00\t0.00\t500.00\t9,500.00\t400.00");

  // February alone: the paychecks of the range give the gross and the other pay
  addPaycheck(2, 100, "KY", {{"KY", "40", "800.00"}}, "25.00");
  addPaycheck(2, 101, "KY", {{"KY", "40", "700.00"}}, "10.00");
  addSetting("2", 6, 101, 101);
  ASSERT_EQ(run.run(PrintStateEndofQuarter2), "");
  EXPECT_EQ(run.exported.at(1), "State (Kentucky) Earnings Register");
  EXPECT_EQ(run.line("Baker, Bob\t"), "Baker, Bob\t2\t000-00-0000\t700.00\t0.00\t10.00\t0.00\t0.00\t700.00\t0.00");
  EXPECT_NE(std::find(run.exported.begin(), run.exported.end(), "Fiscal Period (101)02/26"), run.exported.end());
}

// The earnings register over a range of periods, for a California resident with two days in New York:
// California taxed all her wages (1,367.28: its own line's 820.08 and the New York line's 547.20, which
// it figured too) and withheld 1.10 (0.66 on its line, 0.44 on New York's), New York its line's 547.20
// and 16.05. Each state's line shows its own wages and tax.
TEST_F(StateFrameSmall, RegisterRangeOfAResidentTaxedOnAllHerWages) {
  addState("CA", "California", 3.4);
  addState("NY", "New York", 4.1);
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  addYear(1, "CA", "1367.28", "1.10", "1367.28");
  addYear(1, "NY", "547.20", "16.05", "0");
  addPaycheck(1, 101, "CA", {{"CA", "24", "820.08", "0.66"}, {"NY", "16", "547.20", "16.05", "547.20", "0.44"}});
  addSetting("2", 6, 101, 101);
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter2), "");
  EXPECT_EQ(run.line("Able, Ann\t", "State (California) Earnings Register"),
            "Able, Ann\t1\t000-00-0000\t1,367.28\t0.00\t0.00\t0.00\t0.00\t1,367.28\t1.10");
  EXPECT_EQ(run.line("Able, Ann\t", "State (New York) Earnings Register"),
            "Able, Ann\t1\t000-00-0000\t547.20\t0.00\t0.00\t0.00\t0.00\t547.20\t16.05");
}

// ---- the demonstration year -----------------------------------------------------------------------

// Each state's insurance programs of the period, summed over its listed employees as posting kept them:
// a line a program with its code and name, its wages and the employee's and employer's shares, on the
// standard report and the register; none for a state without programs. The first quarter: Able's
// 13,000.00 (disability 13 weeks x 0.60 = 7.80; family leave 0.432 % = 56.16) and Baker's 6,500.00
// (7.80; 28.08): 19,500.00, 15.60 and 19,500.00, 84.24. February alone, from its paid paycheck's rows:
// Able's 1,000.00, 0.60 and 4.32.
TEST_F(StateFrameSmall, EachStatesInsuranceProgramsOfThePeriod) {
  // the programs' tables are the report's own to open: the rows below are written with them open for
  // the writing alone
  auto programTables = std::make_unique<db::OpenTables>(std::initializer_list<db::File*>{&PRSP.file(), &PRPG.file(), &PRTP.file()});
  addState("NY", "New York", 4.1);
  for (const auto& [code, name] : {std::pair{"NY DBL", "New York Disability Benefits"}, std::pair{"NY PFL", "New York Paid Family Leave"}}) {
    db::clear(PRSP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
    PRSP.StateID = "NY";
    PRSP.Code = code;
    PRSP.Name = name;
    ASSERT_TRUE(db::add(PRSP.file())) << rt::error();
  }
  const auto quarter = [](std::uint16_t emp, const char* code, const char* wages, const char* employee) {
    db::clear(PRPG.file());
    PRPG.EmployeeID = emp;
    PRPG.StateID = "NY";
    PRPG.EarningsYear = 2026;
    PRPG.Code = code;
    PRPG.Q1Wages = testfx::decimal(wages);
    PRPG.YTDWages = testfx::decimal(wages);
    PRPG.Q1Employee = testfx::decimal(employee);
    PRPG.YTDEmployee = testfx::decimal(employee);
    ASSERT_TRUE(db::add(PRPG.file())) << rt::error();
  };
  ASSERT_TRUE(co->addEmployee(1, "Able", "Ann"));
  ASSERT_TRUE(co->addEmployee(2, "Baker", "Bob"));
  ASSERT_TRUE(co->addEmployee(3, "Cole", "Cy"));
  addYear(1, "NY", "13000.00", "500.00", "13000.00");
  addYear(2, "NY", "6500.00", "250.00", "6500.00");
  addYear(3, "KY", "4000.00", "150.00", "4000.00");
  quarter(1, "NY DBL", "13000.00", "7.80");
  quarter(1, "NY PFL", "13000.00", "56.16");
  quarter(2, "NY DBL", "6500.00", "7.80");
  quarter(2, "NY PFL", "6500.00", "28.08");
  const std::string head = "\tInsurance Program\t\t\tWages\tEmployee\tEmployer";
  programTables.reset();
  StateReportRun run;
  for (const auto& [format, report, title] :
       {std::tuple{"1", &PrintStateEndofQuarter, "State (New York) End-of-Quarter Report  -  First Quarter - 2026"},
        std::tuple{"2", &PrintStateEndofQuarter2, "State (New York) Earnings Register  -  First Quarter - 2026"}}) {
    SCOPED_TRACE(format);
    addSetting(format);
    ASSERT_EQ(run.run(report), "");
    EXPECT_EQ(run.line("\tNY DBL\t", title), "\tNY DBL\tNew York Disability Benefits\t\t19,500.00\t15.60\t0.00");
    EXPECT_EQ(run.line("\tNY PFL\t", title), "\tNY PFL\tNew York Paid Family Leave\t\t19,500.00\t84.24\t0.00");
    EXPECT_EQ(std::count(run.exported.begin(), run.exported.end(), head), 1);   // Kentucky has none
  }
  ASSERT_EQ(run.pages(PrintStateEndofQuarter, co->folder() + "/programs.pdf"), "");
  EXPECT_NE(run.dumps.find("Insurance Programs"), std::string::npos);
  EXPECT_NE(run.dumps.find("New York Paid Family Leave"), std::string::npos);

  addPaycheck(1, 101, "NY", {{"NY", "40", "1000.00"}});
  programTables = std::make_unique<db::OpenTables>(std::initializer_list<db::File*>{&PRTP.file()});
  for (const auto& [code, employee] : {std::pair{"NY DBL", "0.60"}, std::pair{"NY PFL", "4.32"}}) {
    db::clear(PRTP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTP.KEYRECORDID));
    PRTP.TransID = PRTR.TransID;
    PRTP.EmployeeID = 1;
    PRTP.StateID = "NY";
    PRTP.Code = code;
    PRTP.Wages = testfx::decimal("1000.00");
    PRTP.EmployerWages = testfx::decimal("1000.00");
    PRTP.Employee = testfx::decimal(employee);
    ASSERT_TRUE(db::add(PRTP.file())) << rt::error();
  }
  programTables.reset();
  addSetting("2", 6, 101, 101);
  ASSERT_EQ(run.run(PrintStateEndofQuarter2), "");
  EXPECT_EQ(run.line("\tNY DBL\t"), "\tNY DBL\tNew York Disability Benefits\t\t1,000.00\t0.60\t0.00");
  EXPECT_EQ(run.line("\tNY PFL\t"), "\tNY PFL\tNew York Paid Family Leave\t\t1,000.00\t4.32\t0.00");
}

// An employee who moved from Kentucky to Florida in December, with a Section 125 deduction on every
// check, and "Exclude Section 125 Deductions from Gross": each state's gross loses the deductions of its
// own checks. Kentucky: 13,000.00 a quarter to September and 2,000.00 in October and November, 400.00
// of the deduction a quarter and 80.00 in the fourth; Florida: a December check of 1,000.00 and 20.00.
// Florida's fourth quarter: 1,000.00 - 20.00 = 980.00 for the year and the quarter (the year's
// deductions of every state, 1,300.00, left it at -300.00). Kentucky's: 41,000.00 - 1,280.00 =
// 39,720.00 for the year, 2,000.00 - 80.00 = 1,920.00 for the quarter.
TEST_F(StateFrameSmall, AnEmployeeMovedLateInTheYearLosesOnlyHisChecksSection125DeductionsInEachState) {
  ASSERT_TRUE(co->addEmployee(4, "Mover", "Max"));
  db::clear(PRD.file());
  PRD.DedNumber = 3;
  PRD.Description = "Cafeteria plan";
  PRD.Section125 = 1;
  ASSERT_TRUE(db::add(PRD.file())) << rt::error();
  db::clear(PRED.file());
  PRED.EmployeeID = 4;
  PRED.DedNumber = 3;
  ASSERT_TRUE(db::add(PRED.file())) << rt::error();
  db::clear(PRPD.file());
  PRPD.EmployeeID = 4;
  PRPD.DedNumber = 3;
  PRPD.EarningsYear = 2026;
  PRPD.Quarter1User = testfx::decimal("400.00");
  PRPD.Quarter2User = testfx::decimal("400.00");
  PRPD.Quarter3User = testfx::decimal("400.00");
  PRPD.Quarter4User = testfx::decimal("100.00");
  PRPD.YearUser = testfx::decimal("1300.00");
  ASSERT_TRUE(db::add(PRPD.file())) << rt::error();
  const auto year = [](const char* state, std::vector<const char*> quarters) {
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 4;
    PRES.StateID = state;
    ASSERT_TRUE(db::add(PRES.file())) << rt::error();
    db::clear(PRPS.file());
    PRPS.EmployeeID = 4;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    Decimal sum;
    for (int k = 0; k < 4; ++k) {
      PRPS.file().fieldRef("Q" + std::to_string(k + 1) + "StateGrossUser").set(rt::Value(testfx::decimal(quarters[k])));
      sum += testfx::decimal(quarters[k]);
    }
    PRPS.YTDStateGrossUser = sum;
    ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
  };
  year("KY", {"13000.00", "13000.00", "13000.00", "2000.00"});
  year("FL", {"0", "0", "0", "1000.00"});
  for (const auto& [period, state, gross, deduction] :
       {std::tuple{std::uint16_t(101), "KY", "13000.00", "400.00"}, std::tuple{std::uint16_t(104), "KY", "13000.00", "400.00"},
        std::tuple{std::uint16_t(107), "KY", "13000.00", "400.00"}, std::tuple{std::uint16_t(110), "KY", "2000.00", "80.00"},
        std::tuple{std::uint16_t(111), "FL", "1000.00", "20.00"}}) {
    addPaycheck(4, period, state, {{state, "40", gross}});
    const std::int32_t trans = PRTR.TransID;
    db::clear(PRTRD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
    PRTRD.TransID = trans;
    PRTRD.EmployeeID = 4;
    PRTRD.DedNumber = 3;
    PRTRD.Amount = testfx::decimal(deduction);
    PRTRD.CheckDate = PRTR.CheckDate;
    ASSERT_TRUE(db::add(PRTRD.file())) << rt::error();
  }
  addSetting("1", 4);
  PRLIM.WCReportType = 1;
  PRLIM.IncludeTaxDeferred = 1;
  ASSERT_TRUE(db::put(PRLIM.file()));
  StateReportRun run;
  ASSERT_EQ(run.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(run.line("Mover, Max\t", "State (Florida) End-of-Quarter Report  -  Fourth Quarter - 2026"),
            "Mover, Max\t4\t000-00-0000\t980.00\t980.00\t0.00\t0.00\t0.00");
  EXPECT_EQ(run.line("Mover, Max\t", "State (Kentucky) End-of-Quarter Report  -  Fourth Quarter - 2026"),
            "Mover, Max\t4\t000-00-0000\t39,720.00\t1,920.00\t0.00\t0.00\t0.00");
}

class StateReportsDemo : public ::testing::Test {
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
    USERID = "ABC";
    EXECPR = 1;
    COMPANYNAME = "Bluegrass Demo Builders, Inc.";
    GLO.PRINTPREVIEW = 1;
    cvnpr::GeneratePdfFlag = 0;
    for (db::File* f : files()) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : files()) fw::access(*f).Close();
  }
  static std::vector<db::File*> files() {
    return {&PRLIM.file(), &PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRD.file(), &PRS.file(), &PRE.file()};
  }

  void addSetting(const char* format, int quarter = 1) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kQuarterEndReport;
    PRLIM.ReportTitle = "Demo";
    PRLIM.StateFederal = "S";
    PRLIM.ReportType = format;
    PRLIM.W2Year = static_cast<std::uint16_t>(cvnpr::kDemoYear);
    PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
    PRLIM.PrintOrder = "N";
    PRLIM.OtherIncome = 1;
    PRLIM.IncludeAddress = 1;
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
  }

  // The first quarter's figures of each state and employee, from the paid paychecks.
  struct Sums {
    Decimal gross, taxable, tax, unemp, local, hours, exempt;   // gross pay, state taxable wages
    std::set<int> months;   // months with a paycheck that has a line of the state
  };
  std::map<std::string, std::map<int, Sums>> quarterSums() {
    std::set<int> exemptUnemp;
    db::clear(PRD.file());
    db::set(PRD.file());
    while (db::next(PRD.file()))
      if (PRD.ExemptStateUnemp == 1) exemptUnemp.insert(PRD.DedNumber);
    struct Check {
      int emp, month;
      std::string taxState;
      Decimal gross, taxable, tax, local;
    };
    std::map<long, Check> checks;
    db::clear(PRTR.file());
    db::set(PRTR.file());
    while (db::next(PRTR.file())) {
      const long day = PRTR.CheckDate;
      if (PRTR.Voided || PRTR.Paid != 1 || rt::year(day) != cvnpr::kDemoYear || rt::month(day) > 3) continue;
      PRE.EmployeeID = PRTR.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID) || PRE.Status == 0) continue;   // inactive employees are not asked for
      checks[PRTR.TransID] = {PRTR.EmployeeID, rt::month(day), PRTR.TaxState.clip(), PRTR.GrossPay.value(),
                              PRTR.StateWages.value(), PRTR.State.value(), PRTR.Local.value()};
    }
    std::map<std::string, std::map<int, Sums>> out;
    for (auto& [id, c] : checks) {
      if (!c.taxState.empty()) {
        Sums& s = out[c.taxState][c.emp];
        s.gross += c.gross;
        s.taxable += c.taxable;
        s.tax += c.tax;
        s.local += c.local;
      }
    }
    std::map<std::pair<long, std::string>, Decimal> unemp;
    db::clear(PRDET.file());
    db::set(PRDET.file());
    while (db::next(PRDET.file())) {
      auto c = checks.find(PRDET.TransID);
      if (c == checks.end()) continue;
      if (!PRDET.UnempState.clip().empty()) unemp[{PRDET.TransID, PRDET.UnempState.clip()}] += PRDET.StateUnempWages.value();
      if (PRDET.State.clip().empty()) continue;
      Sums& s = out[PRDET.State.clip()][c->second.emp];
      s.hours += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
      s.months.insert(c->second.month);
    }
    for (auto& [key, w] : unemp) out[key.second][checks[key.first].emp].unemp += w.round(2);
    db::clear(PRTRD.file());
    db::set(PRTRD.file());
    while (db::next(PRTRD.file())) {
      auto c = checks.find(PRTRD.TransID);
      if (c == checks.end() || !exemptUnemp.count(PRTRD.DedNumber) || c->second.taxState.empty()) continue;
      out[c->second.taxState][c->second.emp].exempt += PRTRD.Amount.value();
    }
    return out;
  }

  static std::string stateName(const std::string& id) {
    PRS.StateID = id;
    return db::get(PRS.KEYSTATEID) ? PRS.StateName.clip() : id;
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> StateReportsDemo::company_;
bool StateReportsDemo::built_ = false;
std::string StateReportsDemo::error_;

// Each state's totals in the three layouts are the sums of the first quarter's paid paychecks: gross,
// withholding, unemployment wages, local tax (Kentucky's locality), hours and SUI exempt deductions;
// the counts are the employees paid in each month.
TEST_F(StateReportsDemo, TotalsOfEachStateAreTheQuartersPaychecks) {
  const auto sums = quarterSums();
  ASSERT_GE(sums.size(), 4u);
  addSetting("1");
  StateReportRun standard;
  const std::string pdf = company_->folder() + "/state.pdf";
  ASSERT_EQ(standard.run(PrintStateEndofQuarter), "");
  EXPECT_EQ(GLOBALRESPONSE, 1);
  addSetting("2");
  StateReportRun reg;
  ASSERT_EQ(reg.run(PrintStateEndofQuarter2), "");
  addSetting("3");
  StateReportRun sui;
  ASSERT_EQ(sui.run(PrintStateEndofQuarter3), "");

  for (const auto& [state, employees] : sums) {
    SCOPED_TRACE(state);
    Decimal gross, taxable, tax, unemp, local, hours, exempt, subject, below, excess;
    unsigned month[3] = {0, 0, 0};
    for (const auto& [emp, s] : employees) {
      gross += s.gross, taxable += s.taxable, tax += s.tax, unemp += s.unemp, hours += s.hours, exempt += s.exempt;
      if (state == "KY") local += s.local;
      const Decimal subj = cvnpr::WagesSubjectToSui(s.gross, s.exempt, s.unemp);
      subject += subj, below += s.unemp, excess += cvnpr::SplitSuiWages(subj, s.unemp).excess;
      for (int m : s.months) ++month[m - 1];
    }
    const std::string name = stateName(state);
    const std::string title1 = "State (" + name + ") End-of-Quarter Report  -  First Quarter - 2026";
    // the standard layout's gross is the taxable wages (the tax-exempt deductions taken off); the local
    // withholding one column, or a column a locality where the state's lines had several (Kentucky's)
    const std::string totals = standard.totals(title1);
    const std::string head = "\t\t\t" + amt(taxable) + "\t" + amt(taxable) + "\t" + amt(unemp) + "\t" + amt(tax);
    ASSERT_EQ(totals.substr(0, head.size()), head) << totals;
    Decimal locals;
    std::string rest = totals.substr(head.size());
    for (std::size_t at = 0; (at = rest.find('\t')) != std::string::npos;) {
      rest = rest.substr(at + 1);
      std::string figure = rest.substr(0, rest.find('\t'));
      figure.erase(std::remove(figure.begin(), figure.end(), ','), figure.end());
      locals += testfx::decimal(figure.c_str());
    }
    EXPECT_EQ(locals.toString(2), local.toString(2)) << totals;
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    const Decimal owed = (Decimal::fromDouble(double(PRS.UnempEmployerRate), 6) * unemp / Decimal(100)).round(2);
    EXPECT_EQ(standard.line("\tState Unemployment:", title1),
              "\tState Unemployment:\t\t\t\t" + rt::trim(rt::format(Decimal::fromDouble(double(PRS.UnempEmployerRate), 3),
                                                                     "@n-8.2~%~")) +
                  "\t" + amt(unemp) + "\t" + amt(owed));
    EXPECT_EQ(standard.line("\tTotal Number of Employees:", title1),
              "\tTotal Number of Employees:\t\t\t\t" + std::to_string(month[0]) + "\t" + std::to_string(month[1]) + "\t" +
                  std::to_string(month[2]) + "\t" + std::to_string(employees.size()));
    EXPECT_EQ(reg.totals("State (" + name + ") Earnings Register  -  First Quarter - 2026"),
              "\t\t\t" + amt(gross) + "\t0.00\t0.00\t0.00\t" + amt(gross - taxable) + "\t" + amt(taxable) + "\t" + amt(tax));
    EXPECT_EQ(sui.totals("State (" + name + ") Unemployment Tax Report  -  First Quarter - 2026"),
              "\t\t\t" + amt(hours.round(0)) + "\t" + amt(gross) + "\t" + amt(exempt) + "\t" + amt(subject) + "\t" +
                  amt(below) + "\t" + amt(excess));
  }
  EXPECT_EQ(standard.exported[standard.exported.size() - 4], "Report Parameters:");

  // the PDF of the standard layout
  ui::Script p;
  p.on("PRINTPREVIEW").press("?Option2");
  p.file(pdf);
  p.answer("View PDF?", "&No");
  addSetting("1");
  p.run(PrintStateEndofQuarter);
  ASSERT_EQ(p.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  for (const char* t : {"State (Kentucky) End-of-Quarter Report", "First Quarter - 2026", "State Gross Wages",
                        "Taxable Wages", "Limit: ", "State Unemployment:", "Amount Owed", "Total Number of Employees",
                        "Number of Employees Working on the 12th of the Month", "January", "Months: January to March"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// The demonstration year's saved state settings, ready for the clerk: one for each state of the year,
// the fourth quarter, "Exclude Section 125 Deductions from Gross" on. Each printed from the list's
// dispatcher gives its state's gross of the quarter and of the year as a clerk adds them up from the
// paid paychecks taxed in the state: their gross pay less their health insurance and HSA deductions,
// the year's Section 125 plans (the 401(k) stays in). Florida's quarter is the review's 54,899.11.
TEST_F(StateReportsDemo, SavedSettingsOfTheYearReportGrossWithoutSection125) {
  std::set<std::uint16_t> section125;
  db::clear(PRD.file());
  db::set(PRD.file());
  while (db::next(PRD.file()))
    if (PRD.Section125 == 1) section125.insert(PRD.DedNumber);
  ASSERT_EQ(section125, (std::set<std::uint16_t>{2, 3}));   // health insurance, HSA
  struct Check {
    std::string state;
    bool fourth;
  };
  std::map<long, Check> checks;
  std::map<std::string, Decimal> year, fourth;
  db::clear(PRTR.file());
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    const long day = PRTR.CheckDate;
    if (PRTR.Paid != 1 || rt::year(day) != cvnpr::kDemoYear) continue;
    const Check c{PRTR.TaxState.clip(), rt::month(day) >= 10};
    checks[PRTR.TransID] = c;
    year[c.state] += PRTR.GrossPay.value();
    if (c.fourth) fourth[c.state] += PRTR.GrossPay.value();
  }
  db::clear(PRTRD.file());
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    auto c = checks.find(PRTRD.TransID);
    if (c == checks.end() || !section125.count(PRTRD.DedNumber)) continue;
    year[c->second.state] -= PRTRD.Amount.value();
    if (c->second.fourth) fourth[c->second.state] -= PRTRD.Amount.value();
  }
  EXPECT_EQ(fourth["FL"], testfx::decimal("54899.11"));

  std::map<std::string, unsigned long> saved;   // by state: the setting's id
  db::clear(PRLIM.file());
  db::set(PRLIM.KEYLIMITID);
  while (db::next(PRLIM.file()))
    if (PRLIM.Report.clip() == cvnpr::kQuarterEndReport && PRLIM.StateFederal.clip() == "S" &&
        PRLIM.ReportTitle.clip() != "Demo") {   // not the other tests' settings
      saved[PRLIM.StateID.clip()] = PRLIM.LimitID;
      SCOPED_TRACE(PRLIM.StateID.clip());
      EXPECT_EQ(PRLIM.ReportTitle.clip(), stateName(PRLIM.StateID.clip()) + " Quarterly Wages");
      EXPECT_EQ(int(PRLIM.WCReportType), 1);
      EXPECT_EQ(int(PRLIM.IncludeTaxDeferred), 1);
      EXPECT_EQ(PRLIM.ReportType.clip(), "1");
      EXPECT_EQ(int(PRLIM.W2Year), cvnpr::kDemoYear);
      EXPECT_EQ(int(PRLIM.Quarter), 4);
    }
  ASSERT_EQ(saved.size(), 4u);
  for (const auto& [state, id] : saved) {
    SCOPED_TRACE(state);
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    REPORTFILTER = std::to_string(id);
    StateReportRun run;
    ASSERT_EQ(run.run(PRINTENDOFQUARTERSERVER), "");
    const std::string title = "State (" + stateName(state) + ") End-of-Quarter Report  -  Fourth Quarter - 2026";
    EXPECT_EQ(run.totals(title).rfind("\t\t\t" + amt(year[state]) + "\t" + amt(fourth[state]) + "\t", 0), 0u)
        << run.totals(title);
    EXPECT_EQ(std::count(run.exported.begin(), run.exported.end(), "Section 125 Deductions Excluded from Gross Pay"), 1);
  }
}

// A state that is not in the setup prints nothing and says so.
TEST_F(StateReportsDemo, UnknownStatePrintsNothing) {
  addSetting("1");
  PRLIM.StateID = "ZZ";
  ASSERT_TRUE(db::put(PRLIM.file()));
  ui::Script s;
  s.answer("Nothing to Print...", "&Ok");
  s.run(PrintStateEndofQuarter);
  EXPECT_EQ(s.failure(), "");
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].caption, "Nothing to Print...");
}

}  // namespace
