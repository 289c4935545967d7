// Health coverage reporting: the encodings of lines 14 and 16 and the year's code lists as tables of
// cases; the coverage months dialog through both drivers; Forms 1095-C, 1094-C, 1095-B and 1094-B of
// the demonstration year read back with pdftotext, each figure against the employees' own dates and
// families; continuation pages for covered individuals and group members; the refusals and warnings
// said before a print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/health/health.h"
#include "cvnpr/health/health_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/report/preview.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/test_folder.h"
#include "tests/fixtures/text.h"

namespace {

namespace fs = std::filesystem;

// ---- encodings and code lists ----------------------------------------------------------------------

TEST(HealthCodes, StoredValuesShowAndStoreBack) {
  struct Case {
    const char* stored;
    const char* whole;
    const char* jan;
    const char* feb;
    const char* mar;
    const char* storedBack;
  } cases[] = {
      {"1A", "1A all year", "", "", "", "1A"},
      {"", cvnpr::kNoneAllYear, "", "", "", "No"},                         // never set: stored as "No" next time
      {"No", cvnpr::kNoneAllYear, "", "", "", "No"},
      {"Di1A  1B", "Different by month", "1A", "", "1B", "Di1A  1B                  "},
      {"2C", "2C all year", "", "", "", "2C"},
  };
  for (const Case& c : cases) {
    const char digit = c.stored[0] == '2' ? '2' : '1';
    const cvnpr::SeriesChoice s = cvnpr::SeriesChoiceOf(c.stored);
    EXPECT_EQ(s.whole, c.whole) << c.stored;
    EXPECT_EQ(s.months[0], c.jan) << c.stored;
    EXPECT_EQ(s.months[1], c.feb) << c.stored;
    EXPECT_EQ(s.months[2], c.mar) << c.stored;
    EXPECT_EQ(cvnpr::StoredSeries(digit, s), c.storedBack) << c.stored;
  }
  // months kept while the whole year is chosen are not stored
  cvnpr::SeriesChoice s = cvnpr::SeriesChoiceOf("Di1A");
  s.whole = "1E all year";
  EXPECT_EQ(cvnpr::StoredSeries('1', s), "1E");
}

TEST(HealthCodes, TheYearsInstructionsDecideWhichCodesAreKnown) {
  struct Case {
    int year;
    char digit;
    const char* code;
    bool known;
  } cases[] = {
      {2015, '1', "1I", true},  {2016, '1', "1I", false}, {2026, '2', "2I", false}, {2015, '2', "2I", true},
      {2015, '1', "1J", false}, {2016, '1', "1K", true},  {2019, '1', "1L", false}, {2020, '1', "1U", true},
      {2026, '1', "1E", true},  {2026, '1', "2C", false}, {2014, '1', "1A", false}, {2026, '1', "1V", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cvnpr::HealthCodeKnown(c.year, c.digit, c.code), c.known) << c.year << " " << c.code;
  EXPECT_EQ(cvnpr::UnknownHealthCodes(2026, '1', "Di1A  1I"), std::vector<std::string>{"1I (March)"});
  EXPECT_EQ(cvnpr::UnknownHealthCodes(2026, '2', "2I"), std::vector<std::string>{"2I (all 12 months)"});
  EXPECT_TRUE(cvnpr::UnknownHealthCodes(2026, '1', "No").empty());
}

TEST(HealthCodes, FormTextsAndMarks) {
  EXPECT_EQ(cvnpr::CoverageSsnText(400110007, false), "400-11-0007");
  EXPECT_EQ(cvnpr::CoverageSsnText(12345678, false), "012-34-5678");
  EXPECT_EQ(cvnpr::CoverageSsnText(400110007, true), "XXX-XX-0007");
  EXPECT_EQ(cvnpr::CoverageSsnText(0, false), "");
  EXPECT_EQ(cvnpr::DependentSsnText("400-55-0201", true), "XXX-XX-0201");
  EXPECT_EQ(cvnpr::DependentSsnText("           ", false), "");
  EXPECT_EQ(cvnpr::CoverageCountryZip("", "40202"), "USA  40202");
  EXPECT_EQ(cvnpr::CoverageCountryZip("Canada", "K1A 0B1"), "Canada  K1A 0B1");
  EXPECT_EQ(cvnpr::CoverageStreetLine("12 Main St", "Suite 4"), "12 Main St, Suite 4");
  EXPECT_EQ(cvnpr::CoverageStreetLine("12 Main St", "   "), "12 Main St");
  const cvnpr::Form1095CCodes c = cvnpr::Form1095CCodesOf("Di1A  1B", "No");
  EXPECT_EQ(c.line14[12], "");   // the marker "Di" is no code of the form
  EXPECT_EQ(c.line14[0], "1A");
  EXPECT_EQ(c.line14[1], "");
  EXPECT_EQ(c.line14[2], "1B");
  EXPECT_EQ(c.line16[12], "");
  EXPECT_EQ(cvnpr::Form1095CCodesOf("1E", "2C").line14[12], "1E");
  // Part III column (a) answers once: "All 12 Months" alone, or each month as entered
  struct PartIII {
    const char *offer, *aggregated;
    const char *yes, *no, *grouped;   // per row January..December, then "All 12 Months": Y marked, . empty
  } partIII[] = {
      {"XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "............Y", ".............", "............Y"},
      {"            X", "            X", "............Y", ".............", "............Y"},
      {"X     XXXXXX ", "XXX          ", "Y.....YYYYYY.", ".YYYYY.......", "YYY.........."},
      {"             ", "             ", ".............", "............Y", "............."},
  };
  for (const PartIII& c : partIII) {
    const cvnpr::Form1094CMonths m = cvnpr::Form1094CMonthsOf(c.offer, c.aggregated, " B");
    std::string yes, no, grouped;
    for (std::size_t p = 0; p < 13; ++p) {
      yes += m.offerYes[p] ? 'Y' : '.';
      no += m.offerNo[p] ? 'Y' : '.';
      grouped += m.aggregated[p] ? 'Y' : '.';
      EXPECT_FALSE(m.offerYes[p] && m.offerNo[p]) << c.offer << " row " << p;
    }
    EXPECT_EQ(yes, c.yes) << c.offer;
    EXPECT_EQ(no, c.no) << c.offer;
    EXPECT_EQ(grouped, c.grouped) << c.aggregated;
    EXPECT_EQ(m.relief[1], "B");
  }
  // the plan start month, asked on the forms from 2020: "00" for an employee offered no coverage
  struct Start {
    int year, employer;
    const char *offer, *want;
  } starts[] = {{2019, 1, "1E", ""},        {2020, 1, "1E", "01"},  {2026, 11, "Di1H1H1E1E1E1E1E1E1E1E1E1E", "11"},
                {2026, 7, "1H", "00"},      {2026, 7, "No", "00"},  {2026, 7, "Di1H1H1H1H1H1H1H1H1H1H1H1H", "00"},
                {2026, 0, "1E", ""},        {2026, 13, "1E", ""}};
  for (const Start& s : starts)
    EXPECT_EQ(cvnpr::Form1095CPlanStartMonth(s.year, s.employer, cvnpr::Form1095CCodesOf(s.offer, "")), s.want)
        << s.year << " " << s.employer << " " << s.offer;
  EXPECT_EQ(cvnpr::Form1094CLabelsOf(2015).line22B, "B. Qualifying Offer Method Transition Relief");
  EXPECT_EQ(cvnpr::Form1094CLabelsOf(2016).line22B, "B. Reserved");
  EXPECT_EQ(cvnpr::Form1094CLabelsOf(2016).line22C, "C. Section 4980H Transition Relief");
  EXPECT_EQ(cvnpr::Form1094CLabelsOf(2026).line22C, "C. Reserved");
  EXPECT_EQ(cvnpr::Form1094CLabelsOf(2026).columnE, "(e) Reserved");
  EXPECT_EQ(cvnpr::CoveragePagesFor(6), 1u);
  EXPECT_EQ(cvnpr::CoveragePagesFor(7), 2u);
  EXPECT_EQ(cvnpr::CoveragePagesFor(18), 2u);
  EXPECT_EQ(cvnpr::CoveragePagesFor(19), 3u);
}

// ---- the coverage months dialog -----------------------------------------------------------------

class CoverageDetailModes : public ::testing::TestWithParam<ui::Script::Mode> {
 protected:
  void SetUp() override {
    data::resetGlobals();
    cvnpr::HealthModule() = cvnpr::HealthModuleData();
  }
};

// Called by the employee form: the months and the name in REPORTFILTER, the answer back there.
TEST_P(CoverageDetailModes, EmployeeFormCallsWithTheMonthsAndTakesTheAnswer) {
  struct Case {
    std::string in;
    const char* shown;
    bool monthsEnabled;
    const char* pick;                 // a new choice, or blank
    std::vector<const char*> tick;    // months ticked before OK
    bool ok;
    std::string out;
  } cases[] = {
      {"X            Ann Smith", cvnpr::kCoveredAllYear, false, "", {}, true, "X"},
      {" XXX         Ann Smith", cvnpr::kCoveredPartOfYear, true, "", {}, true, " XXX"},
      {"             Ann Smith", cvnpr::kNoCoverage, false, "", {}, true, "None"},
      // part of the year with no month ticked: thirteen blanks, which the employee form keeps as unchanged
      {"             Ann Smith", cvnpr::kNoCoverage, false, cvnpr::kCoveredPartOfYear, {}, true, ""},
      {"X            Ann Smith", cvnpr::kCoveredAllYear, false, cvnpr::kCoveredPartOfYear, {"?CIQ:MAY"}, true, "     X"},
      {"X            Ann Smith", cvnpr::kCoveredAllYear, false, cvnpr::kNoCoverage, {}, false, ""},   // Cancel
  };
  for (const Case& c : cases) {
    REPORTFILTER = c.in;
    cvnpr::HealthModule().DETAILSAVED = 0;
    ui::Script s(GetParam());
    auto w = s.on("UpdateHealthCoverageDetail");
    w.expect("?MOD:COVEREDINDIVIDUAL", "Ann Smith").expect("?MOD:COVERAGEDESCRIPTION", c.shown);
    w.expectState("?CIQ:JAN", true, c.monthsEnabled);
    if (*c.pick) w.pick("?MOD:COVERAGEDESCRIPTION", c.pick);
    for (const char* m : c.tick) w.check(m);
    w.press(c.ok ? "?OK" : "?Cancel");
    s.run(cvnpr::UpdateHealthCoverageDetail);
    ASSERT_EQ(s.failure(), "") << c.in;
    EXPECT_EQ(rt::clip(std::string(REPORTFILTER.view())), c.out) << c.in << " then " << c.pick;
    EXPECT_EQ(cvnpr::HealthModule().DETAILSAVED, c.ok ? 1 : 0) << c.in;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CoverageDetailModes, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

// ---- the printed forms of the demonstration year --------------------------------------------------

class HealthFormsDemo : public ::testing::Test {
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DATAPATH = company_->folder();
    INIPATH = company_->folder();
    USERID = "ABC";
    GLO.PRINTPREVIEW = 1;
    cvnpr::GeneratePdfFlag = 0;
    REPORTFILTER = "";
    cvnpr::UseReportKit();
    rt::setTestClock(rt::date(1, 15, 2027), rt::makeTime(9, 0));
    spool_ = company_->folder() + "/spool";
    testfx::RemoveTestFolder(spool_);
    fs::create_directories(spool_);
    report::PrinterSetup ps;
    ps.spoolFolder = spool_;
    report::setPrinterSetup(ps);
    report::setPrinterCopies(1);
    cvnpr::HealthModule() = cvnpr::HealthModuleData();
    cvnpr::HealthModule().REPORTYEAR = 2026;
    for (db::File* f : {&PRE.file(), &PREP.file(), &PRIN.file(), &PRA.file()}) fw::access(*f).Open();
  }
  void TearDown() override {
    for (db::File* f : {&PRE.file(), &PREP.file(), &PRIN.file(), &PRA.file()}) fw::access(*f).Close();
    report::setPrinterSetup({});
    rt::clearTestClock();
  }

  struct Employee {
    std::uint16_t id = 0;
    std::string full, last, first, middle, ssn;
    long hired = 0, ended = 0;
  };
  // Every employee, tagged in the list's order (last, first, middle name).
  static std::vector<Employee> tagAll() {
    std::vector<Employee> all;
    db::clear(PRE.file());
    db::set(PRE.file());
    while (db::next(PRE.file())) {
      char ssn[16];
      const long n = PRE.SSN;
      std::snprintf(ssn, sizeof ssn, "%03ld-%02ld-%04ld", n / 1000000, n / 10000 % 100, n % 10000);
      all.push_back({PRE.EmployeeID, PRE.FullName.clip(), PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip(),
                     ssn, PRE.HireDate, PRE.TerminationDate});
    }
    std::sort(all.begin(), all.end(), [](const Employee& a, const Employee& b) {
      return std::tie(a.last, a.first, a.middle) < std::tie(b.last, b.first, b.middle);
    });
    auto& q = cvnpr::HealthModule().CoverageEmployeeQueue;
    q.clear();
    for (const Employee& e : all) {
      cvnpr::CoverageEmployeeRow r;
      r.TAG = 1;
      r.TAGICON = 2;
      r.EMPLOYEEID = e.id;
      r.FULLNAME = e.full;
      r.LAST = e.last;
      r.FIRST = e.first;
      q.push_back(r);
    }
    return all;
  }

  // Runs a print, prints from the preview into the spool folder and answers the text of its pages.
  std::vector<std::string> print(void (*proc)(), const std::vector<std::pair<std::string, std::string>>& answers = {}) {
    testfx::RemoveTestFolder(spool_);
    fs::create_directories(spool_);
    ui::Script s;
    for (const auto& [caption, button] : answers) s.answer(caption, button);
    s.on("PRINTPREVIEW").press("?Print");
    for (db::File* f : {&PRE.file(), &PREP.file(), &PRIN.file(), &PRA.file()}) fw::access(*f).Close();
    s.run(proc);
    for (db::File* f : {&PRE.file(), &PREP.file(), &PRIN.file(), &PRA.file()}) fw::access(*f).Open();
    failure_ = s.failure();
    messages_.clear();
    for (const auto& m : s.messages()) messages_.push_back(m.caption + ": " + m.text);
    std::vector<std::string> pages;
    for (const auto& e : fs::directory_iterator(spool_)) {
      if (e.path().extension() != ".pdf") continue;
      if (const char* keep = std::getenv("CVN_HEALTH_PDFS")) fs::copy_file(e.path(), fs::path(keep) / e.path().filename(), fs::copy_options::overwrite_existing);
      std::string text = testfx::shell("pdftotext -layout '" + e.path().string() + "' - 2>/dev/null");
      std::size_t from = 0;
      for (std::size_t ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
        pages.push_back(text.substr(from, ff - from));
    }
    return pages;
  }

  static std::string lineWith(const std::string& page, const std::string& label) {
    std::istringstream in(page);
    for (std::string l; std::getline(in, l);)
      if (l.find(label) != std::string::npos) return l;
    return {};
  }
  // The line under the one holding a box's label: the box's value.
  static std::string below(const std::string& page, const std::string& label) {
    std::istringstream in(page);
    for (std::string l; std::getline(in, l);)
      if (l.find(label) != std::string::npos) return std::getline(in, l) ? l : std::string();
    return {};
  }
  static std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
  }
  static bool employedAllMonth(const Employee& e, int m) {
    const long first = rt::date(m + 1, 1, 2026), last = (m == 11 ? rt::date(1, 1, 2027) : rt::date(m + 2, 1, 2026)) - 1;
    return (e.hired == 0 || e.hired <= first) && (e.ended == 0 || e.ended >= last);
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  std::string spool_, failure_;
  std::vector<std::string> messages_;
};
std::unique_ptr<testfx::Company> HealthFormsDemo::company_;
bool HealthFormsDemo::built_ = false;
std::string HealthFormsDemo::error_;

// One Form 1095-C per tagged employee in the list's order, a continuation page for the family of
// eight, then Form 1094-C: line 18 equals the forms printed, the monthly counts are the employees
// employed each whole month, Part IV lists the group's other members.
TEST_F(HealthFormsDemo, Forms1095CAnd1094CShowEachEmployeesCodesAndTheTransmittalCounts) {
  const std::vector<Employee> all = tagAll();
  const std::vector<std::string> pages = print(cvnpr::PrintCoverageC);
  ASSERT_EQ(failure_, "");
  std::vector<std::string> forms, continued;
  for (const std::string& p : pages) {
    if (p.find("1095-C (continued)") != std::string::npos) continued.push_back(p);
    else if (p.find("Employer-Provided Health Insurance Offer and Coverage") != std::string::npos &&
             p.find("Transmittal") == std::string::npos)
      forms.push_back(p);
  }
  ASSERT_EQ(forms.size(), all.size());
  ASSERT_EQ(pages.size(), all.size() + continued.size() + 3);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Employee& e = all[i];
    const std::string& p = forms[i];
    EXPECT_NE(p.find(e.full), std::string::npos) << i;
    EXPECT_NE(p.find(e.ssn), std::string::npos) << e.full;
    // line 14: one code for the whole year when employed all year, else month by month
    bool allYear = true;
    for (int m = 0; m < 12; ++m) allYear = allYear && employedAllMonth(e, m);
    std::vector<std::string> line14 = words(lineWith(p, "required code)"));
    line14.erase(std::remove_if(line14.begin(), line14.end(), [](const std::string& w) { return w.size() != 2 || w[0] != '1'; }),
                 line14.end());
    std::vector<std::string> expected;
    if (allYear) expected = {"1E"};
    else
      for (int m = 0; m < 12; ++m) expected.push_back(employedAllMonth(e, m) ? "1E" : "1H");
    EXPECT_EQ(line14, expected) << e.full;
    // the employer's plan start month (January) on every form of the year
    EXPECT_NE(lineWith(p, "Plan Start Month (enter 2-digit number):").find("01"), std::string::npos) << e.full;
  }
  // the family of eight: six rows on the form, the last two on the continuation page
  ASSERT_EQ(continued.size(), 1u);
  db::clear(PRE.file());
  PRE.EmployeeID = 4;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string family = PRE.LastName.clip();
  EXPECT_NE(continued[0].find(PRE.FullName.clip()), std::string::npos);
  EXPECT_NE(continued[0].find("Jonah " + family), std::string::npos);
  EXPECT_NE(continued[0].find("Pearl " + family), std::string::npos);
  EXPECT_NE(continued[0].find("Page 2 of 2"), std::string::npos);
  // the dependent without an SSN shows her birth date
  db::clear(PRE.file());
  PRE.EmployeeID = 2;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string withAna = *std::find_if(forms.begin(), forms.end(),
                                            [](const std::string& p) { return p.find(PRE.FullName.clip()) != std::string::npos; });
  EXPECT_NE(lineWith(withAna, "Ana " + PRE.LastName.clip()).find("4/12/2024"), std::string::npos);
  EXPECT_NE(withAna.find("400-55-0202"), std::string::npos);

  const std::string& p1 = pages[pages.size() - 3];
  const std::string& p2 = pages[pages.size() - 2];
  const std::string& p3 = pages[pages.size() - 1];
  EXPECT_NE(p1.find("1094-C"), std::string::npos);
  const std::vector<std::string> l18 = words(lineWith(p1, "Total number of Forms 1095-C submitted"));
  ASSERT_FALSE(l18.empty());
  EXPECT_EQ(l18.back(), std::to_string(forms.size()));
  EXPECT_NE(below(p1, "7 Name of person to contact").find("Ruth Calloway"), std::string::npos);
  EXPECT_NE(lineWith(p1, "A. Qualifying Offer Method").find("X"), std::string::npos);
  EXPECT_NE(p1.find("B. Reserved"), std::string::npos);
  EXPECT_EQ(rt::trim(below(p1, "14 Country and ZIP")), "");   // no designated government entity, no "USA"
  EXPECT_NE(p2.find("(e) Reserved"), std::string::npos);
  for (int m = 0; m < 12; ++m) {
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    long count = 0;
    for (const Employee& e : all) count += employedAllMonth(e, m) ? 1 : 0;
    const std::vector<std::string> w = words(lineWith(p2, std::to_string(24 + m) + " " + names[m]));
    ASSERT_GE(w.size(), 2u) << names[m];
    EXPECT_EQ(std::count(w.begin(), w.end(), std::to_string(count)), 2) << names[m] << ": " << lineWith(p2, names[m]);
    // the offer and the group are marked once, for all 12 months: the month rows carry no mark
    EXPECT_EQ(std::count(w.begin(), w.end(), "X"), 0) << names[m] << ": " << lineWith(p2, names[m]);
  }
  EXPECT_NE(p3.find("Bluegrass Demo Equipment, LLC"), std::string::npos);
  EXPECT_NE(lineWith(p3, "Demo Builders of Indiana, Inc.").find("35-5550789"), std::string::npos);
  EXPECT_EQ(cvnpr::HealthModule().NUMBEROFFORMS, all.size());
}

// Group members past the thirty rows of page 3 go on a further page 3; masked numbers; no tagged
// employee gives the three pages of Form 1094-C with 0 on line 18.
TEST_F(HealthFormsDemo, GroupMembersPastThirtyAndMaskedNumbersAndNoTaggedEmployee) {
  std::vector<std::uint32_t> added;
  for (int n = 3; n <= 31; ++n) {
    db::clear(PRA.file());
    ASSERT_TRUE(db::primeAutoNumber(PRA.KEYRECORDID));
    PRA.Name = "Member " + std::to_string(n);
    PRA.EIN = "61-00000" + std::to_string(10 + n);
    ASSERT_TRUE(db::add(PRA.file()));
    added.push_back(PRA.RecordID);
  }
  std::vector<std::string> pages = print(cvnpr::PrintCoverageC);
  ASSERT_EQ(failure_, "");
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(words(lineWith(pages[0], "Total number of Forms 1095-C submitted")).back(), "0");
  EXPECT_NE(pages[2].find("Member 30"), std::string::npos);
  EXPECT_EQ(pages[2].find("Member 31"), std::string::npos);
  EXPECT_NE(pages[3].find("Member 31"), std::string::npos);
  EXPECT_NE(pages[3].find("Page 2 of 2"), std::string::npos);
  for (std::uint32_t id : added) {
    PRA.RecordID = id;
    ASSERT_TRUE(db::get(PRA.KEYRECORDID));
    ASSERT_TRUE(db::del(PRA.file()));
  }

  const std::vector<Employee> all = tagAll();
  auto& q = cvnpr::HealthModule().CoverageEmployeeQueue;
  for (auto& r : q) r.TAG = r.EMPLOYEEID == 2 ? 1 : 0;
  cvnpr::HealthModule().MASKSSN = 1;
  pages = print(cvnpr::PrintCoverageC);
  ASSERT_EQ(failure_, "");
  ASSERT_EQ(pages.size(), 4u);
  const Employee& two = *std::find_if(all.begin(), all.end(), [](const Employee& e) { return e.id == 2; });
  EXPECT_EQ(pages[0].find(two.ssn), std::string::npos);
  EXPECT_NE(pages[0].find("XXX-XX-" + two.ssn.substr(7)), std::string::npos);
  EXPECT_NE(pages[0].find("XXX-XX-0201"), std::string::npos);
  EXPECT_EQ(words(lineWith(pages[1], "Total number of Forms 1095-C submitted")).back(), "1");
}

// A code the year's instructions do not know stops the print with a message naming it; an offer
// for a month the employee was not employed is asked about.
TEST_F(HealthFormsDemo, UnknownCodesAreRefusedAndMonthsOutsideEmploymentAsked) {
  tagAll();
  db::clear(PRE.file());
  PRE.EmployeeID = 3;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const PREMP_Record kept = PRE.record();
  const std::string name = PRE.FullName.clip();
  PRE.OfferCodes = "Di1E1E1I";
  ASSERT_TRUE(db::put(PRE.file()));
  std::vector<std::string> pages = print(cvnpr::PrintCoverageC);
  EXPECT_TRUE(pages.empty());
  ASSERT_FALSE(messages_.empty()) << failure_;
  EXPECT_NE(messages_[0].find(cvnpr::kCoverageCodesTitle), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find(name + ": line 14 code 1I (March)"), std::string::npos) << messages_[0];

  // employee 39 was hired on 1 June: an offer of coverage for May is asked about; No prints nothing
  PRE.EmployeeID = 3;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.record() = kept;
  ASSERT_TRUE(db::put(PRE.file()));
  PRE.EmployeeID = 39;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const PREMP_Record hired = PRE.record();
  PRE.OfferCodes = "1E";
  ASSERT_TRUE(db::put(PRE.file()));
  const std::string name39 = PRE.FullName.clip();
  pages = print(cvnpr::PrintCoverageC, {{cvnpr::kCoverageWarningsTitle, "&No"}});
  EXPECT_TRUE(pages.empty());
  ASSERT_FALSE(messages_.empty()) << failure_;
  EXPECT_NE(messages_[0].find(name39 + ": line 14 code 1E for May"), std::string::npos) << messages_[0];
  EXPECT_EQ(messages_[0].find(name39 + ": line 14 code 1E for June"), std::string::npos) << messages_[0];
  PRE.EmployeeID = 39;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.record() = hired;
  ASSERT_TRUE(db::put(PRE.file()));
}

// Form 1095-B: Part II only for policy origins A and B, Part III blank for an employee without a
// provider printed after one with one; Form 1094-B counts the forms and names the last provider's
// contact.
TEST_F(HealthFormsDemo, Forms1095BAnd1094B) {
  const std::vector<Employee> all = tagAll();
  auto& q = cvnpr::HealthModule().CoverageEmployeeQueue;
  std::vector<std::uint16_t> printed;
  for (auto& r : q) {
    r.TAG = r.EMPLOYEEID == 1 || r.EMPLOYEEID == 2 || r.EMPLOYEEID == 7 ? 1 : 0;
    if (r.TAG) printed.push_back(static_cast<std::uint16_t>(r.EMPLOYEEID));
  }
  ASSERT_EQ(printed.size(), 3u);
  // a tagged employee deleted since the list was made is said, not passed over in silence
  cvnpr::CoverageEmployeeRow gone;
  gone.TAG = 1;
  gone.EMPLOYEEID = 999;
  gone.FULLNAME = "Gone Away";
  q.push_back(gone);
  // the second printed has no provider and a government program; the third keeps the plan
  std::map<std::uint16_t, PREMP_Record> kept;
  for (std::uint16_t id : printed) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    kept[id] = PRE.record();
  }
  // employee 2 covers three dependents but has no months of his own
  PRE.EmployeeID = 2;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string two = PRE.FullName.clip();
  PRE.CoverageMonths = "";
  ASSERT_TRUE(db::put(PRE.file()));
  PRE.EmployeeID = printed[1];
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.InsurancePlanID = 0;
  PRE.PolicyOrigin = "C";
  ASSERT_TRUE(db::put(PRE.file()));
  const std::vector<std::string> pages = print(cvnpr::PrintCoverageB, {{cvnpr::kCoverageWarningsTitle, "&Yes"}});
  ASSERT_EQ(failure_, "");
  ASSERT_EQ(pages.size(), 4u);   // three forms and the transmittal
  ASSERT_FALSE(messages_.empty());
  EXPECT_NE(messages_[0].find("no coverage provider"), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find("Employee 999 (Gone Away) no longer exists"), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find(two + ": dependents listed but no months of coverage"), std::string::npos) << messages_[0];
  for (std::size_t i = 0; i < 3; ++i) {
    const bool providerless = i == 1;
    EXPECT_EQ(pages[i].find("Bluegrass Mutual Health Plan") == std::string::npos, providerless) << i;
    EXPECT_EQ(below(pages[i], "22 Country and ZIP").find("40202") == std::string::npos, providerless) << i;
    fw::access(SYS.file()).Open();
    db::set(SYS.file());
    ASSERT_TRUE(db::next(SYS.file()));
    const std::string company = SYS.CompanyName.clip();
    fw::access(SYS.file()).Close();
    // the company shows on line 10 only when Part II applies
    EXPECT_EQ(pages[i].find(company) == std::string::npos, providerless) << i;
  }
  EXPECT_EQ(words(lineWith(pages[3], "Total number of Forms 1095-B submitted")).back(), "3");
  EXPECT_NE(below(pages[3], "3 Name of person to contact").find("Dana Whitfield"), std::string::npos);
  for (const auto& [id, rec] : kept) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.record() = rec;
    ASSERT_TRUE(db::put(PRE.file()));
  }
}

// Record 1 is the employer's own transmittal record, not a coverage provider: an employee pointing at
// it prints a blank Part III (no "USA" on line 22), and its Form 1094-C contact does not become the
// Form 1094-B contact.
TEST_F(HealthFormsDemo, Form1095BTakesRecordOneForNoProvider) {
  tagAll();
  for (auto& r : cvnpr::HealthModule().CoverageEmployeeQueue) r.TAG = r.EMPLOYEEID == 7 ? 1 : 0;
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const PREMP_Record kept = PRE.record();
  PRE.InsurancePlanID = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  const std::vector<std::string> pages = print(cvnpr::PrintCoverageB, {{cvnpr::kCoverageWarningsTitle, "&Yes"}});
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.record() = kept;
  ASSERT_TRUE(db::put(PRE.file()));
  ASSERT_EQ(failure_, "");
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_FALSE(messages_.empty());
  EXPECT_NE(messages_[0].find("no coverage provider"), std::string::npos) << messages_[0];
  EXPECT_EQ(rt::trim(below(pages[0], "22 Country and ZIP")), "") << below(pages[0], "22 Country and ZIP");
  EXPECT_EQ(below(pages[1], "3 Name of person to contact").find("Ruth Calloway"), std::string::npos);
}

}  // namespace

