// The FICA and local end-of-quarter reports: the figures' worked examples as tables, both reports on
// the demonstration year against the sums of the quarter's transactions, their PDF text and export
// lines, and the settings they refuse.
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
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

// ---- the figures ------------------------------------------------------------------------------

TEST(FicaFigures, WageBasesVariancesAndWagesFromWithheld) {
  // Social Security wages of the quarter within the base, after the earlier quarters' wages as stored
  struct Base {
    const char *earlier, *w, *base, *expected;
  } bases[] = {
      {"100000", "30000", "118500", "18500.00"},   // 2015, second quarter: the base runs out
      {"130000", "5000", "118500", "0.00"},        // third quarter: already over
      {"50000", "30000", "118500", "30000.00"},    // within
      {"0", "200000", "9999999.99", "200000.00"},  // no base
  };
  for (const Base& b : bases)
    EXPECT_EQ(cvnpr::WageWithinBase(testfx::decimal(b.earlier), testfx::decimal(b.w), testfx::decimal(b.base)).toString(2), b.expected) << b.earlier;

  struct Variance {
    const char *deduction, *wages, *rate, *expected;
  } variances[] = {
      {"620.04", "10000", "6.2", "0.00"},    // 0.04 prints as 0
      {"619.95", "10000", "6.2", "-0.05"},   // -0.05 stays: under-withheld
      {"420", "10000", "4.2", "0.00"},       // 2012: the employee rate of the year, no false variance
      {"650", "10000", "6.2", "30.00"},
  };
  for (const Variance& v : variances)
    EXPECT_EQ(cvnpr::SocialSecurityVariance(testfx::decimal(v.deduction), testfx::decimal(v.wages), testfx::decimal(v.rate)).toString(2), v.expected)
        << v.deduction;

  EXPECT_EQ(cvnpr::WagesFromWithheld(testfx::decimal("620"), testfx::decimal("6.2")).toString(2), "10000.00");
  EXPECT_EQ(cvnpr::WagesFromWithheld(testfx::decimal("145"), testfx::decimal("1.45")).toString(2), "10000.00");
  EXPECT_TRUE(cvnpr::WagesFromWithheld(testfx::decimal("620"), Decimal()).isZero());   // a rate of 0 divides nothing
}

TEST(FicaFigures, RatesBlockAndNotes) {
  cvnpr::FederalYear y;
  y.SSRate = y.SSRate2 = testfx::decimal("6.2");
  y.SSLimit = testfx::decimal("184500");
  y.MCRate = testfx::decimal("1.45");
  y.MCAdditionalRate = testfx::decimal("0.9");
  cvnpr::FicaRates r = cvnpr::SettleFicaRates(y);
  EXPECT_EQ(r.WAGELIMITSTRING1, "Limit: " + rt::trim(rt::format(testfx::decimal("184500"), "@n$12.2")));
  EXPECT_EQ(r.WAGELIMITSTRING2, "No Wage Limit");
  EXPECT_EQ(r.MCLIMIT.toString(2), "9999999.99");
  y.SSLimit = Decimal();
  y.MCLimit = testfx::decimal("5000");
  EXPECT_EQ(cvnpr::SettleFicaRates(y).SSLIMIT.toString(2), "9999999.99");
  EXPECT_EQ(cvnpr::SettleFicaRates(y).WAGELIMITSTRING2, "Limit: " + rt::trim(rt::format(testfx::decimal("5000"), "@n9.2")));

  cvnpr::FicaTotals t;
  t.TOTQTDSSWAGE = testfx::decimal("10000");
  t.TOTQTDMEDICAREWAGE = testfx::decimal("10000");
  t.TOTADDMEDICARE = testfx::decimal("9");
  cvnpr::Fica941 b = cvnpr::FicaBlock(r, t);
  EXPECT_EQ(b.SSRATE2, "( x 6.20% = )");
  EXPECT_EQ(b.MCRATE, "( x 1.45% = )");
  EXPECT_EQ(b.ADDMCRATE, "( x 0.9% = )");
  EXPECT_EQ(b.SSEMPAMT.toString(2), "620.00");
  EXPECT_EQ(b.SS941.toString(2), "1240.00");
  EXPECT_EQ(b.MCEMPAMT.toString(2), "145.00");
  EXPECT_EQ(b.MC941.toString(2), "290.00");
  EXPECT_EQ(b.TOTQTDADDMCWAGE.toString(2), "1000.00");

  // the note: deductions against the owed amounts (Social Security 620.00, Medicare 145.00 + 9.00)
  struct Note {
    const char *ss, *mc;
    int rangeQuarter;
    const char* starts;   // "" no note
  } notes[] = {
      {"620", "145", 0, ""},
      {"629.99", "148", 0, "Due to rounding"},             // 9.99 and 3.00
      {"630", "145", 0, "The total Social Security deduction (630.00) differs quite a bit from the owed amount (620.00)"},
      {"630", "145", 1, ""},                               // a whole quarter's range: no owed-amount note
      {"620", "175", 0, "The total Medicare deduction (175.00) differs quite a bit from the owed amount (154.00)"},
      {"620", "160", 0, ""},   // 15 from the employee amount, but within 10 of the amount with additional Medicare
  };
  for (const Note& n : notes) {
    t.TOTQTDSSDED = testfx::decimal(n.ss);
    t.TOTQTDMEDICAREDED = testfx::decimal(n.mc);
    cvnpr::Fica941 nb = cvnpr::FicaBlock(r, t);
    cvnpr::FicaNote(nb, t, n.rangeQuarter);
    EXPECT_EQ(nb.TOTALMEDICARETARGET.toString(2), "154.00");
    EXPECT_EQ(nb.NOTETEXT.substr(0, std::string(n.starts).size()), n.starts) << n.ss << " " << n.mc;
    if (std::string(n.starts).empty()) {
      EXPECT_EQ(nb.NOTETEXT, "") << n.ss << " " << n.mc;
    }
  }
  t.TOTQTDSSDED = testfx::decimal("630");
  t.TOTQTDMEDICAREDED = testfx::decimal("145");
  cvnpr::Fica941 ss = cvnpr::FicaBlock(r, t);
  cvnpr::FicaNote(ss, t, 0);
  EXPECT_NE(ss.NOTETEXT.find("If this is the case, you can force  the program"), std::string::npos);
  EXPECT_EQ(ss.NOTETEXT.back(), ' ');
}

TEST(LocalFigures, LocalitiesNamedByIdOrNameBetweenCommas) {
  struct Case {
    const char *text, *id, *name;
    bool named;
  } cases[] = {
      {"", "CIN", "Cincinnati", true},            // blank: every locality
      {"CIN, DAY", "CIN", "Cincinnati", true},
      {"CIN, DAY", "DAY", "Dayton", true},
      {"CIN, DAY", "CI", "Cleveland Heights", false},   // an id inside another id is not named
      {"CIN, DAY", "DA", "Dalton", false},
      {"cincinnati", "X1", "Cincinnati", true},   // by name, any case
      {"Cincinnati Metro", "CIN", "Cincinnati", false},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::LocalityNamed(c.text, c.id, c.name), c.named) << c.text << " / " << c.id;
}

// ---- both reports on the demonstration year -----------------------------------------------------

class QuarterReportsDemo : public ::testing::Test {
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
    RXQUEUE.free();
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
    for (db::File* f : {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PREL.file(), &PRTRD.file(), &PRD.file(), &LL.file(),
                        &GLF.file(), &PRFY.file()})
      fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PREL.file(), &PRTRD.file(), &PRD.file(), &LL.file(),
                        &GLF.file(), &PRFY.file()})
      fw::access(*f).Close();
    fw::setReportServices(kept_);
  }

  // A quarter-end setting of the demonstration year; its id in REPORTFILTER.
  void addSetting(const char* type, int quarter, int year = cvnpr::kDemoYear, std::uint16_t from = 0,
                  std::uint16_t to = 0) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kQuarterEndReport;
    PRLIM.ReportTitle = "Test";
    PRLIM.StateFederal = type;
    PRLIM.W2Year = static_cast<std::uint16_t>(year);
    PRLIM.Quarter = static_cast<std::uint8_t>(quarter);
    PRLIM.FPFrom = from;
    PRLIM.FPTo = to;
    PRLIM.PrintOrder = "I";
    PRLIM.IncludeOther = 1;
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    REPORTFILTER = std::to_string(PRLIM.LimitID);
  }

  // Runs a report through its preview, pressing export then Generate PDF.
  void runBoth(void (*report)(), const std::string& pdf) {
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(report);
    ASSERT_EQ(s.failure(), "");
    ui::Script p;
    p.on("PRINTPREVIEW").press("?Option2");
    p.file(pdf);
    p.answer("View PDF?", "&No");
    p.run(report);
    ASSERT_EQ(p.failure(), "");
  }

  // The line of the export that starts with `head`.
  std::string line(const std::string& head) const {
    for (const std::string& l : exported)
      if (l.rfind(head, 0) == 0) return l;
    return "";
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  fw::ReportServices kept_;
  std::vector<std::string> exported;
  std::string dumps;
};
std::unique_ptr<testfx::Company> QuarterReportsDemo::company_;
bool QuarterReportsDemo::built_ = false;
std::string QuarterReportsDemo::error_;

// The captions of the messages a run showed, each followed by ": ".
std::string shown(const ui::Script& s) {
  std::string out;
  for (const ui::MessageRequest& m : s.messages()) out += m.caption + ": ";
  return out;
}

std::string amt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

long ficaYearOf(long day) {
  long y;
  int m, d;
  rt::civilOf(day, y, m, d);
  return y;
}

// The fourth quarter of the demonstration year: every total equals the sums of the quarter's paid
// transactions, the Social Security wages cut at the year's base after the first three quarters.
TEST_F(QuarterReportsDemo, FicaTotalsAreTheSumsOfTheQuartersTransactions) {
  std::set<int> exemptDeds;
  db::clear(PRD.file());
  db::set(PRD.file());
  while (db::next(PRD.file()))
    if (PRD.ExemptSS == 1 && PRD.ExemptMC == 1) exemptDeds.insert(PRD.DedNumber);
  struct Emp {
    Decimal gross, yearGross, ssDed, mcDed, ssWagesBefore, ssWages, mcWages, exemptQ, exemptYear;
  };
  std::map<int, Emp> emp;
  db::clear(PRTR.file());
  db::set(PRTR.file());
  std::map<long, std::pair<int, int>> trans;   // transaction -> employee, quarter
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || ficaYearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    const int q = (rt::month(long(PRTR.CheckDate)) - 1) / 3 + 1;
    Emp& e = emp[PRTR.EmployeeID];
    e.yearGross += PRTR.GrossPay.value();
    trans[PRTR.TransID] = {PRTR.EmployeeID, q};
    if (q < 4) {
      e.ssWagesBefore += PRTR.SSWages.value();
      continue;
    }
    e.gross += PRTR.GrossPay.value();
    e.ssDed += PRTR.SSWithheld.value();
    e.mcDed += PRTR.MCWithheld.value();
    e.ssWages += PRTR.SSWages.value();
    e.mcWages += PRTR.MCWages.value();
  }
  db::clear(PRTRD.file());
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    auto t = trans.find(PRTRD.TransID);
    if (t == trans.end() || !exemptDeds.count(PRTRD.DedNumber)) continue;
    emp[t->second.first].exemptYear += PRTRD.Amount.value();
    if (t->second.second == 4) emp[t->second.first].exemptQ += PRTRD.Amount.value();
  }
  Decimal gross, year, nonSS, ssDed, mcDed, ssWages, mcWages;
  const Decimal base(184500);
  for (auto& [id, e] : emp) {
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    if (PRE.FICA == 0 || PRE.Status == 0) continue;   // inactive employees are not asked for
    gross += e.gross - e.exemptQ;
    year += e.yearGross - e.exemptYear;
    nonSS += e.exemptQ;
    ssDed += e.ssDed;
    mcDed += e.mcDed;
    ssWages += cvnpr::WageWithinBase(e.ssWagesBefore, e.ssWages, base);
    mcWages += e.mcWages;
  }
  ASSERT_FALSE(ssDed.isZero());

  addSetting("F", 4);
  const std::string pdf = company_->folder() + "/fica.pdf";
  runBoth(PrintFICAEndofQuarter, pdf);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  ASSERT_GE(exported.size(), 6u);
  EXPECT_EQ(exported[0], "Bluegrass Demo Builders, Inc.");
  EXPECT_EQ(exported[1], "FICA End-Of-Quarter Report - Fourth Quarter - 2026");
  EXPECT_EQ(exported[3], "Employee\t\tGross Wages\t\tNon-Tax Deductions\t\tSocial Security\t\tMedicare");
  EXPECT_EQ(exported[5], "\t\t\t\t\t\t" + rt::trim(rt::format(base, "@n$12.2")).insert(0, "Limit: ") +
                             "\t\tNo Wage Limit");
  EXPECT_EQ(line("\tTotals:\t"), "\tTotals:\t" + amt(year) + "\t" + amt(gross) + "\t" + amt(nonSS) + "\t" + amt(nonSS) +
                                     "\t" + amt(ssWages) + "\t" + amt(ssDed) + "\t" + amt(mcWages) + "\t" + amt(mcDed));
  const Decimal ssEmp = (testfx::decimal("6.2") / Decimal(100) * ssWages).round(2);
  EXPECT_EQ(line("\t\tTotal Social Security Wages:"), "\t\tTotal Social Security Wages:\t\t" + amt(ssWages) +
                                                          "\t( x 6.20% = )\t" + amt(ssEmp) + "\t( x 6.20% = )\t" +
                                                          amt(ssEmp) + "\t" + amt(ssEmp + ssEmp));
  // the parameters after the lines
  EXPECT_EQ(exported[exported.size() - 1 - 3], "Report Parameters:") << exported.back();
  EXPECT_EQ(exported.back(), "Social Security Under-Withholdings are Displayed");

  ASSERT_TRUE(rt::fileExists(pdf));
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  for (const char* t : {"FICA End-Of-Quarter Report - Fourth Quarter - 2026", "Non-Tax Deductions", "No Wage Limit",
                        "Social Security:", "Additional Medicare:", "Total Medicare:", "( x 6.20% = )",
                        "Payroll > Reports > End of Quarter Reports", "Report Title: Test"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  EXPECT_NE(text.find(rt::trim(rt::format(ssDed, "@n-14_.2"))), std::string::npos) << text;
}

// The run after the federal report continues its lines; a fiscal-period range of the whole quarter
// reads the paychecks and gives the same deductions.
TEST_F(QuarterReportsDemo, FicaRangeOfTheQuarterAndExportAfterTheFederalLines) {
  addSetting("F", 4);
  RXQUEUE.free();
  for (const char* l : {"Federal line", "", "Report Parameters:"}) {
    RXQUEUE->Text = l;
    RXQUEUE.add();
  }
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option3");
  s.run(PrintFICAEndofQuarter);
  ASSERT_EQ(s.failure(), "");
  ASSERT_GE(exported.size(), 4u);
  EXPECT_EQ(exported[0], "Federal line");
  EXPECT_EQ(exported[3], "Bluegrass Demo Builders, Inc.");
  const std::string quarterTotals = line("\tTotals:\t");

  exported.clear();
  RXQUEUE.free();
  addSetting("F", 6, cvnpr::kDemoYear, 10, 12);
  ui::Script r;
  r.on("PRINTPREVIEW").press("?Option3");
  r.run(PrintFICAEndofQuarter);
  ASSERT_EQ(r.failure(), "");
  EXPECT_EQ(exported[1], "FICA End-Of-Quarter Report - Fourth Quarter - 2026");
  // the deductions of the range equal those of the quarter (the 6th and 8th columns)
  auto column = [](const std::string& l, int n) {
    std::size_t p = 0;
    for (int i = 0; i < n; ++i) p = l.find('\t', p) + 1;
    return l.substr(p, l.find('\t', p) - p);
  };
  const std::string rangeTotals = line("\tTotals:\t");
  EXPECT_EQ(column(rangeTotals, 7), column(quarterTotals, 7));
  EXPECT_EQ(column(rangeTotals, 9), column(quarterTotals, 9));
}

// The local report of the quarter: the state's totals are the quarter's local wages and tax of the
// paid transactions of the localities' employees (Louisville Metro's residents, and its non-residents
// who worked on the Louisville jobs: each check has one of the two).
TEST_F(QuarterReportsDemo, LocalTotalsAreTheSumsOfTheQuartersTransactions) {
  std::set<int> local;
  db::clear(PREL.file());
  db::set(PREL.file());
  while (db::next(PREL.file()))
    if (PREL.LocalityID.clip() == "LOU" || PREL.LocalityID.clip() == "LOUNR") local.insert(PREL.EmployeeID);
  Decimal wages, tax, yearWages, yearTax;
  db::clear(PRTR.file());
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || ficaYearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    if (!local.count(PRTR.EmployeeID) || PRTR.Local.value().isZero()) continue;
    yearWages += PRTR.LocalWages.value();
    yearTax += PRTR.Local.value();
    if (rt::month(long(PRTR.CheckDate)) < 10) continue;
    wages += PRTR.LocalWages.value();
    tax += PRTR.Local.value();
  }
  ASSERT_FALSE(tax.isZero());
  addSetting("L", 4);
  const std::string pdf = company_->folder() + "/local.pdf";
  runBoth(PrintLocalEndOfQuarter, pdf);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  ASSERT_GE(exported.size(), 6u);
  EXPECT_EQ(exported[1], "Local Fourth Quarter Report for the State of Kentucky");
  EXPECT_EQ(exported[4], "Locality\tName\tID\tSSN\tYear\tQuarter\tMonth\tYear\tQuarter\tMonth");
  EXPECT_EQ(exported[5].rfind("(LOU) ", 0), 0u) << exported[5];
  EXPECT_EQ(line("\t\tKentucky Totals:"), "\t\tKentucky Totals:\t\t" + amt(yearWages) + "\t" + amt(wages) + "\t0.00\t" +
                                              amt(yearTax) + "\t" + amt(tax) + "\t0.00");
  EXPECT_NE(std::find(exported.begin(), exported.end(), "Months: October to December"), exported.end());
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  for (const char* t : {"Local Fourth Quarter Report for the State of Kentucky", "Local Gross Wages",
                        "Local Withholding", "Kentucky Totals:", "Months: October to December"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

// A locality that taxed an employee's lines lists him though he has no locality row for it: a
// non-resident's "LOUNR" row removed, he is still listed under it and the Kentucky totals are still
// the quarter's transactions (before, he and his tax were left out).
TEST_F(QuarterReportsDemo, LocalReportKeepsALineLocalityWithoutTheEmployeesRow) {
  Decimal wages, tax, yearWages, yearTax;
  db::clear(PRTR.file());
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || ficaYearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    if (PRTR.Local.value().isZero()) continue;
    yearWages += PRTR.LocalWages.value();
    yearTax += PRTR.Local.value();
    if (rt::month(long(PRTR.CheckDate)) < 10) continue;
    wages += PRTR.LocalWages.value();
    tax += PRTR.Local.value();
  }
  fw::access(PRPL.file()).Open();
  std::uint16_t emp = 0;
  Decimal q4Tax;
  db::clear(PREL.file());
  db::set(PREL.file());
  while (!emp && db::next(PREL.file())) {
    if (PREL.LocalityID.clip() != "LOUNR") continue;
    PRPL.EmployeeID = PREL.EmployeeID;
    PRPL.LocalityID = "LOUNR";
    PRPL.EarningsYear = cvnpr::kDemoYear;
    if (db::get(PRPL.KEYEMPLOYEELOCALITYYEAR) && !PRPL.Q4LocalTaxUser.value().isZero())
      emp = PREL.EmployeeID, q4Tax = PRPL.Q4LocalTaxUser.value();
  }
  fw::access(PRPL.file()).Close();
  ASSERT_NE(emp, 0);
  const PREMPL_Record row = PREL.record();
  ASSERT_TRUE(db::del(PREL.file()));
  addSetting("L", 4);
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option3");
  s.run(PrintLocalEndOfQuarter);
  PREL.record() = row;
  ASSERT_TRUE(db::add(PREL.file())) << rt::error();
  ASSERT_EQ(s.failure(), "");
  const std::string id = "\t" + std::to_string(emp) + "\t";
  EXPECT_TRUE(std::any_of(exported.begin(), exported.end(), [&](const std::string& l) {
    return l.find(id) != std::string::npos && l.find("\t" + amt(q4Tax) + "\t") != std::string::npos;
  })) << testing::PrintToString(exported);
  EXPECT_EQ(line("\t\tKentucky Totals:"), "\t\tKentucky Totals:\t\t" + amt(yearWages) + "\t" + amt(wages) + "\t0.00\t" +
                                              amt(yearTax) + "\t" + amt(tax) + "\t0.00");
}

// Settings the reports refuse or that find nothing say so, and print nothing.
TEST_F(QuarterReportsDemo, BadSettingsSaySoAndPrintNothing) {
  struct Case {
    const char* name;
    const char* type;
    int quarter, year;
    const char *title, *text;
  } cases[] = {
      {"no federal figures", "F", 4, 2040, "No Federal Setup for the Year", "no federal figures for 2040"},
      {"no payroll in the quarter", "F", 1, 2025, "Nothing to Print...",
       "There is no Social Security or Medicare payroll for the employees selected in the First Quarter - 2025."},
      {"no local payroll", "L", 1, 2025, "Nothing to Print...", "Your Limits have excluded all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    addSetting(c.type, c.quarter, c.year);
    exported.clear();
    dumps.clear();
    ui::Script s;
    s.run(std::string(c.type) == "F" ? PrintFICAEndofQuarter : PrintLocalEndOfQuarter);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(shown(s), std::string(c.title) + ": ") << shown(s);
    EXPECT_NE(s.messages().at(0).text.find(c.text), std::string::npos) << s.messages().at(0).text;
    EXPECT_TRUE(dumps.empty());
  }
  // a fiscal-period range that starts in one year and ends in the next
  fw::access(GLF.file()).Open();
  db::clear(GLF.file());
  GLF.FiscalPeriod = 13;
  GLF.StartDate = rt::date(1, 1, 2027);
  GLF.EndDate = rt::date(1, 31, 2027);
  GLF.Quarter = 1;
  ASSERT_TRUE(db::add(GLF.file()));
  for (const char* type : {"F", "L"}) {
    SCOPED_TRACE(type);
    addSetting(type, 6, cvnpr::kDemoYear, 12, 13);
    ui::Script s;
    s.run(std::string(type) == "F" ? PrintFICAEndofQuarter : PrintLocalEndOfQuarter);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(shown(s), std::string(cvnpr::kPeriodSpansYearsTitle) + ": ");
  }
  GLF.FiscalPeriod = 13;
  ASSERT_TRUE(db::get(GLF.KEYFISCALPERIODUP));
  ASSERT_TRUE(db::del(GLF.file()));
  fw::access(GLF.file()).Close();
}

}  // namespace
