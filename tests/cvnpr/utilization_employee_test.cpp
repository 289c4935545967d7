// The utilization dispatcher's description lines and the report by employee: each employee's hours
// under each certified code in the column of his group and sex, and the totals, against the
// demonstration year's detail lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/compliance/utilization.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

// The SSN options of a setting: the whole number, masked, the last four digits only.
TEST(UtilizationFigures, TheSsnAsTheSettingShowsIt) {
  struct Case {
    long ssn;
    int option;
    const char* shown;
  } cases[] = {
      {400110007, 0, "400-11-0007"}, {400110007, 1, "###-##-0007"}, {400110007, 2, "0007"}, {12345678, 0, "012-34-5678"},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::UtilizationSsn(c.ssn, c.option), c.shown) << c.ssn << " " << c.option;
}

// The description lines of a setting, as the report's footer and export print them.
TEST(UtilizationFigures, TheDescriptionLines) {
  data::resetGlobals();
  db::clear(PRLIM.file());
  PRLIM.ReportTitle = "March";
  PRLIM.ReportType = "C";
  PRLIM.ReportBasedOn = "C";
  cvnpr::MakeUtilizationLimitLines();
  EXPECT_EQ(cvnpr::UtilizationLimitLines(), (std::vector<std::string>{"Report Title: March", "Base Report On Certified Codes"}));
  PRLIM.SelectedJobs = 1;
  PRLIM.JobFrom = "2601";
  PRLIM.JobTo = "2602";
  PRLIM.SelectedDates = 1;
  PRLIM.DateFrom = rt::date(3, 1, 2026);
  PRLIM.DateTo = rt::date(3, 31, 2026);
  PRLIM.ReportType = "S";
  PRLIM.ReportBasedOn = "W";
  PRLIM.SelectedCertID = 1;
  PRLIM.CertIDFrom = "CARP";
  PRLIM.SelectedWCID = 1;
  PRLIM.WCIDFrom = "5190";
  PRLIM.WCIDTo = "5403";
  cvnpr::MakeUtilizationLimitLines();
  EXPECT_EQ(cvnpr::UtilizationLimitLines(),
            (std::vector<std::string>{"Report Title: March", "Jobs: 2601 TO 2602", "Dates: 03/01/26 TO 03/31/26",
                                      "Separate Overtime from Regular Hours", "Base Report On Workers Comp Codes",
                                      "Workers Comp Codes: 5190 TO 5403"}));
  PRLIM.JobTo = "2601";
  cvnpr::MakeUtilizationLimitLines();
  EXPECT_EQ(cvnpr::UtilizationLimitLines()[1], "Job 2601      ");
}

class UtilizationDemo : public ::testing::Test {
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
    EMAILME = 0;
    EXPORTME = 0;
    cvnpr::UseReportKit();
    for (db::File* f : files()) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : files()) fw::access(*f).Close();
  }
  static std::vector<db::File*> files() { return {&PRLIM.file(), &PRTR.file(), &PRE.file(), &PRDET.file(), &PRC.file()}; }
  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> UtilizationDemo::company_;
bool UtilizationDemo::built_ = false;
std::string UtilizationDemo::error_;

// March by certified codes: every employee's line holds his hours of the month in the column of his
// ethnic code and sex; the total line holds each column's sum.
TEST_F(UtilizationDemo, MarchByCertifiedCodes) {
  const long from = rt::date(3, 1, cvnpr::kDemoYear), to = rt::date(3, 31, cvnpr::kDemoYear);
  const char* groups[] = {"Caucasian", "African American", "Hispanic", "Asian", "American Indian"};
  std::map<std::pair<std::uint16_t, std::string>, Decimal> hours;
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file()))
      if (long(PRDET.Date) >= from && long(PRDET.Date) <= to && !PRDET.CertID.clip().empty())
        hours[{std::uint16_t(PRDET.EmployeeID), PRDET.CertID.clip()}] +=
            PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
  ASSERT_FALSE(hours.empty());
  Decimal columns[10];
  std::map<std::string, int> columnOf;  // employee name -> column
  for (const auto& [key, h] : hours) {
    PRE.EmployeeID = key.first;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    for (int g = 0; g < 5; ++g)
      if (PRE.EthnicCode.clip() == groups[g]) {
        const int c = 2 * g + (PRE.Sex.clip() == "Female" ? 1 : 0);
        columns[c] += h;
        columnOf[PRE.FullName.clip()] = c;
      }
  }
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  PRLIM.Report = "EEO";
  PRLIM.ReportTitle = "March";
  PRLIM.ReportType = "E";
  PRLIM.ReportBasedOn = "C";
  PRLIM.Orientation = "L";
  PRLIM.SelectedDates = 1;
  PRLIM.DateFrom = from;
  PRLIM.DateTo = to;
  PRLIM.IncludePersonalData = 2;
  PRLIM.NameFrom = "White (not Hispanic or Latino)";
  ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  const std::string pdf = company_->folder() + "/eeo.pdf";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(pdf);
  s.answer("View PDF?", "&No");
  s.run(PrintEEOReport);
  ASSERT_EQ(s.failure(), "");
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  std::istringstream in(text);
  std::string totalLine;
  std::map<std::string, std::string> lineOf;
  for (std::string l; std::getline(in, l);) {
    if (l.find("Total:") != std::string::npos) totalLine = l;
    for (const auto& [name, c] : columnOf)
      if (l.find(name) != std::string::npos) lineOf[name] = l;
  }
  std::string expected;
  for (const Decimal& c : columns) expected += (expected.empty() ? "" : " ") + rt::trim(rt::format(c, "@n-15_.2"));
  std::istringstream w(totalLine.substr(totalLine.find("Total:") + 6));
  std::string printed;
  for (std::string x; w >> x;) printed += (printed.empty() ? "" : " ") + x;
  EXPECT_EQ(printed, expected) << text;
  EXPECT_NE(text.find("White (not Hispanic"), std::string::npos) << "the setting's heading, cut to 20 characters";
  EXPECT_EQ(text.find("White (not Hispanic or"), std::string::npos);
  // an employee's line: the code, the last four SSN digits and his hours of the code
  int shown = 0;
  for (const auto& [key, h] : hours) {
    PRE.EmployeeID = key.first;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    if (!columnOf.count(PRE.FullName.clip())) continue;
    const std::string& l = lineOf[PRE.FullName.clip()];
    EXPECT_NE(l.find(key.second), std::string::npos) << l;
    EXPECT_NE(l.find(cvnpr::UtilizationSsn(PRE.SSN, 2)), std::string::npos) << l;
    EXPECT_NE(l.find(rt::trim(rt::format(h, "@n-15_.2"))), std::string::npos) << l;
    ++shown;
  }
  EXPECT_GE(shown, 5);
  int filled = 0;
  for (const Decimal& c : columns) filled += c != Decimal() ? 1 : 0;
  EXPECT_GE(filled, 4) << "the demonstration year's workers fill several columns";
}

// Employees without the codes the report needs: their hours are in no column and the user is told
// who they are; a female "Asian" employee's 12.50 hours stand in the Asian F column and its total.
TEST(UtilizationSmall, EmployeesWithoutCodesAreNamed) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  INIPATH = co.folder();
  DATAPATH = co.folder();
  USERID = "ABC";
  GLO.PRINTPREVIEW = 1;
  ASSERT_TRUE(co.addUser("ABC"));
  for (db::File* f : {&PRLIM.file(), &PRDET.file(), &PRTR.file(), &PRE.file(), &PRC.file()}) ASSERT_TRUE(co.open(*f));
  cvnpr::UseReportKit();
  struct Worker {
    std::uint16_t id;
    const char* sex;
    const char* code;
  } workers[] = {{1, "Female", "Asian"}, {2, "Female", ""}, {3, "Male", "Other"}, {4, "", "Hispanic"}};
  for (const Worker& w : workers) {
    ASSERT_TRUE(co.addEmployee(w.id, "Worker", "W" + std::to_string(w.id)));
    PRE.EmployeeID = w.id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.Sex = w.sex;
    PRE.EthnicCode = w.code;
    ASSERT_TRUE(db::put(PRE.file()));
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.EmployeeID = w.id;
    PRDET.Date = rt::date(3, 10, 2026);
    PRDET.CertID = "CARP";
    Decimal h;
    ASSERT_TRUE(Decimal::parse("12.5", h));
    PRDET.RegHours = h;
    ASSERT_TRUE(db::add(PRDET.file())) << rt::error();
  }
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  PRLIM.Report = "EEO";
  PRLIM.ReportType = "E";
  PRLIM.ReportBasedOn = "C";
  ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  const std::string pdf = co.folder() + "/eeo.pdf";
  ui::Script s;
  s.on("PRINTPREVIEW").press("?Option2");
  s.file(pdf);
  s.answer("View PDF?", "&No");
  s.run(PrintEEOReport);
  ASSERT_EQ(s.failure(), "");
  for (const char* who : {"W2 Worker (2)", "W3 Worker (3)", "W4 Worker (4)"}) EXPECT_TRUE(s.shown(who)) << who;
  EXPECT_FALSE(s.shown("W1 Worker"));
  const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' -");
  std::istringstream in(text);
  std::string total;
  for (std::string l; std::getline(in, l);)
    if (l.find("Total:") != std::string::npos) total = l;
  std::istringstream w(total.substr(total.find("Total:") + 6));
  std::string printed;
  for (std::string x; w >> x;) printed += (printed.empty() ? "" : " ") + x;
  EXPECT_EQ(printed, "0.00 0.00 0.00 0.00 0.00 0.00 0.00 12.50 0.00 0.00") << text;
  data::resetGlobals();
}

}  // namespace
