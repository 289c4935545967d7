// The W-2 run: the rows of the demonstration year against the W-2 figures of each employee and the
// W-3 against the rows; the row builder's rules on a small company; the layouts and the W-3 through
// their pages; the settings form and list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/rt/files.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/open_files.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/datetime.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "platform/rt/safefiles.h"
#include "platform/suite/letter_case.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/office_printer.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

Decimal Amt(const char* s) {
  Decimal d;
  Decimal::parse(s, d);
  return d;
}

// A W-2 setting of the year; its id in REPORTFILTER, the row in PRLIM.
void addW2Setting(int year, std::function<void()> options = {}) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
  PRLIM.Report = cvnpr::kW2Report;
  PRLIM.ReportTitle = "Test";
  PRLIM.W2Year = static_cast<std::uint16_t>(year);
  PRLIM.ReportType = "A";
  PRLIM.StateFederal = "N";
  PRLIM.ReportBasedOn = "A";
  PRLIM.Orientation = "R";
  PRLIM.PrintOrder = "N";
  PRLIM.NonTaxDeductions = 1;
  PRLIM.JobTo = "Normal";
  if (options) options();
  ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
  REPORTFILTER = std::to_string(PRLIM.LimitID);
  fw::access(PRLIM.file()).Close();
}

// ---- the demonstration year

class W2FormsDemo : public ::testing::Test {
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
    EXECPR = 1;
    USERID = "ABC";
  }
  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> W2FormsDemo::company_;
bool W2FormsDemo::built_ = false;
std::string W2FormsDemo::error_;

// Every employee's W-2 row carries the W-2 figures of the year (themselves checked against the
// year's transactions), and the W-3 and the totalling W-2 are the sums of the rows.
TEST_F(W2FormsDemo, RowsEqualTheYearsFiguresAndTheW3TheirSums) {
  addW2Setting(cvnpr::kDemoYear);
  std::string error;
  ASSERT_TRUE(cvnpr::BuildW2Queue(&error)) << error;
  cvnpr::BuildAdditionalW2s();
  const cvnpr::W2ModuleData& m = cvnpr::W2Module();
  ASSERT_FALSE(m.W2Queue.empty());
  std::array<Decimal, 12> sums{};
  std::map<std::string, Decimal> stateWages;
  int employeeRows = 0;
  for (const cvnpr::W2Row& r : m.W2Queue) {
    if (r.W2EMPLOYEEID == 0) continue;
    ++employeeRows;
    for (int k = 1; k <= 11; ++k) sums[k] += r.W2BOX[k];
    for (const cvnpr::W2Line* l : {&r.lineA, &r.lineB})
      if (!l->state.empty()) stateWages[l->state] += l->wages;
    if (r.W2BOX[1].isZero() && r.W2BOX[2].isZero() && !r.lineA.state.empty()) continue;   // a further line
    cvnpr::W2Figures w;
    ASSERT_TRUE(cvnpr::W2FiguresOf(static_cast<std::uint16_t>(r.W2EMPLOYEEID), cvnpr::kDemoYear, w));
    SCOPED_TRACE(r.W2CONTROL);
    EXPECT_EQ(r.W2BOX[1], w.box1);
    EXPECT_EQ(r.W2BOX[2], w.box2);
    EXPECT_EQ(r.W2BOX[3], w.box3);
    EXPECT_EQ(r.W2BOX[4], w.box4);
    EXPECT_EQ(r.W2BOX[5], w.box5);
    EXPECT_EQ(r.W2BOX[6], w.box6);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(r.W2BOX12CODE[k], k < w.box12.size() ? w.box12[k].code : "");
      EXPECT_EQ(r.W2BOX12AMT[k], k < w.box12.size() ? w.box12[k].amount : Decimal(0));
    }
  }
  EXPECT_EQ(static_cast<unsigned long>(employeeRows), m.COUNT);
  EXPECT_EQ(m.W3CONTROL, "Summary-Total");
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(m.W3BOX[k], sums[k]) << "box " << k;
  const cvnpr::W2Row* total = nullptr;
  for (const cvnpr::W2Row& r : m.W2Queue)
    if (r.W2CONTROL == "Summary-Total") total = &r;
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->W2BOX[1], sums[1]);
  EXPECT_EQ(total->W2SSN, "000-00-0000");
  for (const cvnpr::W3StateRow& q : m.W3StateQueue) EXPECT_EQ(q.QBOX16, stateWages[q.QSTATE]) << q.QSTATE;
}

// The W-2 and W-3 pages of the demonstration year: the figures of the first row where its boxes are.
TEST_F(W2FormsDemo, CopyAAndW3PrintTheRowsFigures) {
  addW2Setting(cvnpr::kDemoYear);
  std::string error;
  ASSERT_TRUE(cvnpr::BuildW2Queue(&error)) << error;
  cvnpr::W2ModuleData& m = cvnpr::W2Module();
  cvnpr::UseReportKit();
  const fw::ReportServices kept = fw::reportServices();
  fw::ReportServices s = kept;
  std::string dumps;
  s.writePdf = [&](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
    dumps.clear();
    for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
    return true;
  };
  fw::setReportServices(s);
  GLO.PRINTPREVIEW = 1;
  auto run = [&](void (*report)(), std::uint8_t preformatted, const char* kind) {
    m.PreformattedForms = preformatted;
    m.W2CopyKind = kind;
    ui::Script p;
    p.on("PRINTPREVIEW").press("?Option2");
    p.file((std::filesystem::temp_directory_path() / "w2f-test.pdf").string());
    p.answer("View PDF?", "&No");
    p.answer("About to Print W-3 Form", "&OK");
    p.run(report);
    EXPECT_EQ(p.failure(), "");
  };
  run(PrintW2, 1, "Fed");
  const cvnpr::W2Row& first = m.W2Queue.front();
  EXPECT_NE(dumps.find(first.W2SSN), std::string::npos);
  EXPECT_NE(dumps.find("Wage and Tax Statement"), std::string::npos);
  EXPECT_NE(dumps.find(rt::format(first.W2BOX[1], "@n-14.2b").substr(rt::format(first.W2BOX[1], "@n-14.2b").find_first_not_of(' '))),
            std::string::npos);
  // The company's fax number goes to the W-3's fax boxes beside its phone.
  fw::access(SYS.file()).Open();
  db::set(SYS.file());
  ASSERT_TRUE(db::next(SYS.file()));
  const std::string faxWas = SYS.Fax.clip();
  SYS.Fax = "(502) 555-0199";
  ASSERT_TRUE(db::put(SYS.file()));
  run(PrintW3, 1, "Fed");
  SYS.Fax = faxWas;
  ASSERT_TRUE(db::put(SYS.file()));
  fw::access(SYS.file()).Close();
  EXPECT_NE(dumps.find("555-0199"), std::string::npos);
  EXPECT_NE(dumps.find("Transmittal of Wage and Tax Statements"), std::string::npos);
  const std::string w3box1 = rt::format(m.W3BOX[1], "@n-14.2");
  EXPECT_NE(dumps.find(w3box1.substr(w3box1.find_first_not_of(' '))), std::string::npos);
  fw::setReportServices(kept);
}

}  // namespace

namespace {

// The row builder's rules on the demonstration year with some of its figures changed.
class W2FormsRules : public W2FormsDemo {};

std::uint16_t nthEmployee(int n) {
  fw::access(PRP.file()).Open();
  db::clear(PRP.file());
  int k = 0;
  std::uint16_t id = 0;
  if (db::set(PRP.file()))
    while (db::next(PRP.file()))
      if (PRP.EarningsYear == cvnpr::kDemoYear && !PRP.YTDFedGrossUser.value().isZero() && k++ == n) {
        id = PRP.EmployeeID;
        break;
      }
  fw::access(PRP.file()).Close();
  return id;
}

void changeYear(std::uint16_t employee, const std::function<void()>& change) {
  fw::access(PRP.file()).Open();
  PRP.EmployeeID = employee;
  PRP.EarningsYear = cvnpr::kDemoYear;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  change();
  ASSERT_TRUE(db::put(PRP.file())) << rt::error();
  fw::access(PRP.file()).Close();
}

std::vector<const cvnpr::W2Row*> rowsOf(std::uint16_t employee) {
  std::vector<const cvnpr::W2Row*> out;
  for (const cvnpr::W2Row& r : cvnpr::W2Module().W2Queue)
    if (r.W2EMPLOYEEID == employee) out.push_back(&r);
  return out;
}

TEST_F(W2FormsRules, Box12TipsCapEmptyW2AndSerials) {
  const std::uint16_t many = nthEmployee(0), tipped = nthEmployee(1), empty = nthEmployee(2);
  ASSERT_TRUE(many && tipped && empty);
  // four user codes beside the deductions' own: more than a form holds
  changeYear(many, [] {
    PRP.W212aCode = "T";
    PRP.W212AAMOUNT = Amt("1.00");
    PRP.W212bCode = "P";
    PRP.W212BAMOUNT = Amt("2.00");
    PRP.W212cCode = "L";
    PRP.W212CAMOUNT = Amt("3.00");
    PRP.W212dCode = "A";
    PRP.W212DAMOUNT = Amt("4.00");
  });
  const Decimal base = cvnpr::W2WageBase(cvnpr::kDemoYear);
  ASSERT_FALSE(base.isZero());
  changeYear(tipped, [&] {
    PRP.YTDFedGrossUser = base + Amt("10000.00");
    PRP.YTDNonSSUser = 0;
    PRP.YTDSSTipsUser = Amt("3000.00");
  });
  changeYear(empty, [] {
    for (const char* f : {"YTDFedGrossUser", "YTDFedTaxUser", "YTDSocialSecurityUser", "YTDMedicareUser",
                          "W214Amount", "W214BAMOUNT", "W214CAMOUNT"})
      PRP.file().fieldRef(f).set(rt::Value(0));
  });
  fw::access(PRPS.file()).Open();
  db::clear(PRPS.file());
  PRPS.EmployeeID = empty;
  PRPS.EarningsYear = cvnpr::kDemoYear;
  if (db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR))
    while (db::next(PRPS.file()) && PRPS.EmployeeID == empty) db::del(PRPS.file());
  fw::access(PRPS.file()).Close();
  fw::access(PRPD.file()).Open();
  db::clear(PRPD.file());
  PRPD.EmployeeID = empty;
  PRPD.EarningsYear = cvnpr::kDemoYear;
  if (db::set(PRPD.KEYEMPLOYEEYEAR, PRPD.KEYEMPLOYEEYEAR))
    while (db::next(PRPD.file()) && PRPD.EmployeeID == empty) db::del(PRPD.file());
  fw::access(PRPD.file()).Close();

  addW2Setting(cvnpr::kDemoYear);
  std::string error;
  ASSERT_TRUE(cvnpr::BuildW2Queue(&error)) << error;
  // box 12: four on the first form in code order, the rest on a further form of the employee,
  // each code with its own amount
  const auto mine = rowsOf(many);
  ASSERT_GE(mine.size(), 2u);
  std::vector<std::string> codes;
  for (const cvnpr::W2Row* r : mine)
    for (const std::string& c : r->W2BOX12CODE)
      if (!c.empty()) codes.push_back(c);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_GE(codes.size(), 5u);
  EXPECT_EQ(mine[1]->W2BOX[1], Decimal(0));
  for (const cvnpr::W2Row* r : mine)
    for (const std::string& c : r->W2BOX12CODE) EXPECT_LE(c.size(), 2u) << c;
  // Social Security wages and tips together within the base
  const auto tips = rowsOf(tipped);
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips[0]->W2BOX[7], Amt("3000.00"));
  EXPECT_EQ(tips[0]->W2BOX[3] + tips[0]->W2BOX[7], base);
  // no W-2 for the empty one, and no serial skipped
  EXPECT_TRUE(rowsOf(empty).empty());
  unsigned long serial = 0;
  for (const cvnpr::W2Row& r : cvnpr::W2Module().W2Queue) {
    if (r.W2EMPLOYEEID == 0) continue;
    const unsigned long n = std::stoul(r.W2CONTROL.substr(r.W2CONTROL.rfind('-') + 1));
    EXPECT_EQ(n, ++serial) << r.W2CONTROL;
  }
}

// A railroad employer's W-2: no Social Security or Medicare boxes, the tiers in box 14.
TEST_F(W2FormsRules, RailroadEmployerReportsTheTiersInBox14) {
  fw::access(SYS.file()).Open();
  db::set(SYS.file());
  ASSERT_TRUE(db::next(SYS.file()));
  SYS.PayrollType = 1;
  ASSERT_TRUE(db::put(SYS.file()));
  fw::access(SYS.file()).Close();
  addW2Setting(cvnpr::kDemoYear);
  std::string error;
  cvnpr::BuildW2Queue(&error);
  fw::access(SYS.file()).Open();
  db::set(SYS.file());
  db::next(SYS.file());
  SYS.PayrollType = 0;
  db::put(SYS.file());
  fw::access(SYS.file()).Close();
  ASSERT_EQ(error, "");
  const cvnpr::W2Row& r = cvnpr::W2Module().W2Queue.front();
  for (int k = 3; k <= 7; ++k) EXPECT_TRUE(r.W2BOX[k].isZero()) << k;
  EXPECT_EQ(r.W2BOX14DESC[1], "RRTA1");
  EXPECT_EQ(r.W2BOX14DESC[3], "RRTA1M");
}

// A state whose setup names a box 14 label for the worker's unemployment (New Jersey's "UI/WF/SWF")
// gives his W-2 that line with his contributions of the year, in the run of every W-2 (which reads the
// year's rows once) as in the W-2 of one employee; without the label nothing is printed for them.
TEST_F(W2FormsRules, TheWorkersUnemploymentIsInBox14WhereItsStateNamesALabel) {
  const std::uint16_t employee = nthEmployee(0);
  ASSERT_TRUE(employee);
  const fw::OpenFiles open({&PRPS.file(), &PRS.file(), &PRP.file()});
  db::clear(PRPS.file());
  PRPS.EmployeeID = employee;
  PRPS.EarningsYear = cvnpr::kDemoYear;
  ASSERT_TRUE(db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR) && db::next(PRPS.file()));
  ASSERT_EQ(PRPS.EmployeeID, employee);
  const PRPRIORS_Record keepYear = PRPS.record();
  const std::string state = PRPS.StateID.clip();
  PRPS.YTDUnempEmployeeUser = 123.45;
  ASSERT_TRUE(db::put(PRPS.file()));
  db::clear(PRS.file());
  PRS.StateID = state;
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  const PRSTATE_Record keepState = PRS.record();
  const auto lineOf = [](const std::array<std::string, 4>& desc, const std::array<Decimal, 4>& amt) {
    for (std::size_t k = 0; k < desc.size(); ++k)
      if (rt::trim(desc[k]) == "UI/WF/SWF") return amt[k].toString(2);
    return std::string("none");
  };
  cvnpr::W2BoxRules rules;
  rules.ssLimit = cvnpr::W2WageBase(cvnpr::kDemoYear);
  PRP.EmployeeID = employee;
  PRP.EarningsYear = cvnpr::kDemoYear;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  cvnpr::W2Boxes one = cvnpr::W2BoxesOf(employee, cvnpr::kDemoYear, rules);
  EXPECT_EQ(lineOf(one.box14desc, one.box14amt), "none");   // no label: nothing printed
  db::clear(PRS.file());
  PRS.StateID = state;
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.UnempBox14 = "UI/WF/SWF";
  ASSERT_TRUE(db::put(PRS.file()));
  one = cvnpr::W2BoxesOf(employee, cvnpr::kDemoYear, rules);
  addW2Setting(cvnpr::kDemoYear);
  std::string error;
  cvnpr::BuildW2Queue(&error);
  // the demonstration year as it was, for the tests after
  db::clear(PRS.file());
  PRS.StateID = state;
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.record() = keepState;
  ASSERT_TRUE(db::put(PRS.file()));
  db::clear(PRPS.file());
  PRPS.EmployeeID = employee;
  PRPS.StateID = state;
  PRPS.EarningsYear = cvnpr::kDemoYear;
  ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
  PRPS.record() = keepYear;
  ASSERT_TRUE(db::put(PRPS.file()));
  ASSERT_EQ(error, "");
  EXPECT_EQ(lineOf(one.box14desc, one.box14amt), "123.45");
  const std::vector<const cvnpr::W2Row*> rows = rowsOf(employee);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(lineOf(rows.front()->W2BOX14DESC, rows.front()->W2BOX14AMT), "123.45");
}

// A year without federal setup is refused; a run that builds nothing leaves no W-3 figures behind.
TEST_F(W2FormsRules, YearWithoutSetupIsRefusedAndLeavesNoW3) {
  addW2Setting(cvnpr::kDemoYear);
  ASSERT_TRUE(cvnpr::BuildW2Queue());
  ASSERT_FALSE(cvnpr::W2Module().W3BOX[1].isZero());
  addW2Setting(1999);
  std::string error;
  EXPECT_FALSE(cvnpr::BuildW2Queue(&error));
  EXPECT_NE(error, "");
  EXPECT_TRUE(cvnpr::W2Module().W3BOX[1].isZero());
  EXPECT_TRUE(cvnpr::W2Module().W2Queue.empty());
}

// The figures payroll does not keep, entered per employee and year (box 12 codes TA, TP, TT and the
// box 14b tipped occupation codes), print on the year's edition: the 2026 form with box 14a and
// 14b, an earlier year on the older form without them; a year whose edition the company names as one
// this program cannot print is refused by name.
TEST_F(W2FormsRules, EnteredTipsOvertimeAndOccupationCodesPrintOnTheYearsEdition) {
  const std::uint16_t id = nthEmployee(3);
  ASSERT_NE(id, 0);
  const int before = cvnpr::kDemoYear - 1;
  // the year before: the federal setup (when the company lacks it) and the employee's figures of the
  // demonstration year
  ASSERT_FALSE(cvnpr::W2WageBase(cvnpr::kDemoYear).isZero());
  const bool hadYear = cvnpr::FederalYearFigures(before).has_value();
  fw::access(PRFY.file()).Open();
  PRFY.Year = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  PRFY.Year = static_cast<std::uint16_t>(before);
  const bool addedYear = !hadYear && db::add(PRFY.file());
  fw::access(PRFY.file()).Close();
  fw::access(PRP.file()).Open();
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  const PRPRIOR_Record kept = PRP.record();
  PRP.EarningsYear = static_cast<std::uint16_t>(before);
  ASSERT_TRUE(db::primeAutoNumber(PRP.KEYRECORDID));
  ASSERT_TRUE(db::add(PRP.file())) << rt::error();
  fw::access(PRP.file()).Close();
  for (int year : {cvnpr::kDemoYear, before}) {
    fw::access(PRP.file()).Open();
    PRP.EmployeeID = id;
    PRP.EarningsYear = static_cast<std::uint16_t>(year);
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    PRP.W212TT = Amt("1234.56");
    PRP.W212TP = Amt("250.00");
    PRP.W212TA = Amt("0");
    PRP.W214bCode1 = "101";
    PRP.W214bCode2 = "205";
    ASSERT_TRUE(db::put(PRP.file())) << rt::error();
    fw::access(PRP.file()).Close();
  }

  cvnpr::W2ModuleData& m = cvnpr::W2Module();
  cvnpr::UseReportKit();
  GLO.PRINTPREVIEW = 1;
  const std::string pdf = rt::makeTempFolder("w2ed") + "/w2.pdf";
  struct Case {
    int year;
    bool newBoxes;
  };
  for (const Case& c : {Case{cvnpr::kDemoYear, true}, Case{before, false}}) {
    SCOPED_TRACE(c.year);
    addW2Setting(c.year);
    std::string error;
    ASSERT_TRUE(cvnpr::BuildW2Queue(&error)) << error;
    EXPECT_EQ(m.newBoxes, c.newBoxes);
    const auto mine = rowsOf(id);
    ASSERT_FALSE(mine.empty());
    std::map<std::string, Decimal> box12;
    for (const cvnpr::W2Row* r : mine)
      for (int k = 0; k < 4; ++k)
        if (!r->W2BOX12CODE[k].empty()) box12[r->W2BOX12CODE[k]] += r->W2BOX12AMT[k];
    EXPECT_EQ(box12.count("TT"), c.newBoxes ? 1u : 0u);
    EXPECT_EQ(box12.count("TP"), c.newBoxes ? 1u : 0u);
    EXPECT_EQ(box12.count("TA"), 0u);   // nothing entered: no entry
    if (c.newBoxes) {
      EXPECT_EQ(box12["TT"], Amt("1234.56"));
      EXPECT_EQ(box12["TP"], Amt("250.00"));
    }
    EXPECT_EQ(mine[0]->W2BOX14B, c.newBoxes ? "101  205" : "");

    // Copy A on blank paper: only this employee's form, read back from the PDF.
    const cvnpr::W2Row only = *mine[0];
    m.W2Queue = {only};
    m.PreformattedForms = 1;
    m.W2CopyKind = "Fed";
    std::remove(pdf.c_str());
    ui::Script p;
    p.on("PRINTPREVIEW").press("?Option2");
    p.file(pdf);
    p.answer("View PDF?", "&No");
    p.run(PrintW2);
    ASSERT_EQ(p.failure(), "");
    const std::string text = testfx::shell("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    if (const char* keep = std::getenv("CVN_W2_PDFS"))
      testfx::shell("cp '" + pdf + "' '" + keep + "/W2-" + std::to_string(c.year) + ".pdf'");
    ASSERT_NE(text.find("Wage and Tax Statement"), std::string::npos);
    EXPECT_EQ(text.find("14b Treasury tipped occupation code") != std::string::npos ||
                  text.find("14b  Treasury tipped occupation code") != std::string::npos,
              c.newBoxes)
        << text;
    EXPECT_EQ(text.find("14a") != std::string::npos, c.newBoxes);
    // box 12: the code and its amount on one line of the form; box 14b: the two codes
    bool ttLine = false;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      const std::string line = text.substr(at, end - at);
      if (line.find(" TT ") != std::string::npos && line.find("1,234.56") != std::string::npos) ttLine = true;
      at = end + 1;
    }
    EXPECT_EQ(ttLine, c.newBoxes) << text;
    EXPECT_EQ(std::regex_search(text, std::regex("101 +205")), c.newBoxes) << text;
  }

  // An edition the program cannot print: refused by name, nothing built.
  fw::access(PRFRV.file()).Open();
  PRFRV.Year = static_cast<std::uint16_t>(before);
  PRFRV.Form = "W2";
  ASSERT_TRUE(db::get(PRFRV.KEYYEARFORM));
  PRFRV.Revision = "Draft";
  ASSERT_TRUE(db::put(PRFRV.file()));
  fw::access(PRFRV.file()).Close();
  addW2Setting(before);
  std::string error;
  EXPECT_FALSE(cvnpr::BuildW2Queue(&error));
  EXPECT_NE(error.find("Form W-2 (Draft) for " + std::to_string(before)), std::string::npos) << error;
  EXPECT_TRUE(m.W2Queue.empty());

  // the company as it was
  fw::access(PRFRV.file()).Open();
  PRFRV.Year = static_cast<std::uint16_t>(before);
  PRFRV.Form = "W2";
  if (db::get(PRFRV.KEYYEARFORM)) {
    PRFRV.Revision = std::to_string(before);
    db::put(PRFRV.file());
  }
  fw::access(PRFRV.file()).Close();
  fw::access(PRP.file()).Open();
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(before);
  if (db::get(PRP.KEYEMPLOYEEYEAR)) db::del(PRP.file());
  PRP.EmployeeID = id;
  PRP.EarningsYear = static_cast<std::uint16_t>(cvnpr::kDemoYear);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  PRP.record() = kept;
  ASSERT_TRUE(db::put(PRP.file()));
  fw::access(PRP.file()).Close();
  if (addedYear) {
    fw::access(PRFY.file()).Open();
    PRFY.Year = static_cast<std::uint16_t>(before);
    if (db::get(PRFY.KEYYEAR)) db::del(PRFY.file());
    fw::access(PRFY.file()).Close();
  }
}

}  // namespace

namespace {

using Mode = ui::Script::Mode;

// The list of saved W-2 settings and their form through both drivers.
class W2LimitsModes : public ::testing::TestWithParam<Mode> {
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
    for (db::File* f : {&PRLIM.file(), &LL.file(), &ML.file(), &PRS.file(), &PRE.file()}) co.open(*f);
    db::clear(PRS.file());
    PRS.StateID = "CA";
    ASSERT_TRUE(db::add(PRS.file()));
  }
  void TearDown() override { data::resetGlobals(); }
  std::string png(const char* name) const {
    return GetParam() == Mode::Qt ? co.folder() + "/w2f-" + name + ".png" : std::string();
  }
};

TEST_P(W2LimitsModes, NewSettingKeepsItsElectronicFileChoices) {
  ui::Script s(GetParam());
  s.on("BrowseW2Limits").press("?Print");
  s.answer("No Report Format Selected", 1);
  s.on("BrowseW2Limits").press("?Insert");
  auto form = s.on("UpdateW2Limits");
  form.type("?PRLIM:ReportTitle", "Year end")
      .tab("?TabPrinting")
      .expectState("?ReportSDI", true, true)
      .expectState("?EditList", false, true)
      .check("?PRLIM:IncludeGL")
      .type("?PersonalID", "AB12CD34")
      .radio("Email");
  if (GetParam() == Mode::Qt) form.snapshot(png("form"));
  form.press("&OK");
  s.answer("NOTE", 1);
  s.on("UpdateW2Limits")
      .expectFocus("?NoticeEmail")
      .type("?NoticeEmail", "w2.notices@bluegrass-demo-builders.com")
      .type("?FileName", "w2-2026.txt")
      .press("&OK");
  auto list = s.on("BrowseW2Limits");
  list.expectRows("?List", {"Year end|ABC"});
  if (GetParam() == Mode::Qt) list.snapshot(png("list"));
  list.press("Close");
  s.run(BrowseW2Limits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_FALSE(s.messages().empty());
  EXPECT_EQ(s.messages().front().text,   // the W-2 list's own wording: one line, two blanks
            "This report cannot be printed without first creating a 'Report Format' with the desired report "
            "limits.  Press the Insert button to create a report format.");
  bool supplied = false;
  for (const ui::MessageRequest& m : s.messages())
    supplied = supplied || m.text == "Please supply an Email address.";
  EXPECT_TRUE(supplied);
  ASSERT_EQ(db::records(PRLIM.file()), 1);
  db::set(PRLIM.file());
  ASSERT_TRUE(db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), "W2");
  EXPECT_EQ(PRLIM.EFilePIN.clip(), "AB12CD34");
  EXPECT_EQ(PRLIM.NoticeMethod, 1);
  EXPECT_EQ(PRLIM.NoticeEmailHead.clip(), "w2.notices@bluegrass-demo-buil");
  EXPECT_EQ(PRLIM.NoticeEmailTail.clip(), "ders.com");
  EXPECT_EQ(PRLIM.IncludeLocalitySummary, 0);   // "Report SDI Wages" ticked
  EXPECT_EQ(PRLIM.ReportType.clip(), "A");
  const std::string file = PRLIM.W2Filename.clip();
  EXPECT_EQ(file.substr(file.find('^')), "^w2-2026.txt");
}

// A title typed and left with a click on a tab, not with Tab: OK stores the title as typed.
// A new setting's "Unemp Quarter" (the file's state records' reporting period) is the quarter of the
// year's last posted checks: on 17 December with the week of 11 December posted, 4 (it was 1 whatever
// the date). An unposted check, or a posted one dated in the next year, is not the year's last; a
// year without posted checks takes its fourth.
TEST_P(W2LimitsModes, ANewSettingsUnempQuarterIsThatOfTheYearsLastChecks) {
  co.open(PRTR.file());
  rt::setTestClock(rt::date(12, 17, 2026), 1);
  struct Check {
    long date;
    int paid;
  };
  struct Case {
    std::vector<Check> checks;
    const char* quarter;
  } cases[] = {
      {{{rt::date(3, 6, 2026), 1}, {rt::date(12, 11, 2026), 1}}, "4"},
      {{{rt::date(8, 28, 2026), 1}, {rt::date(12, 24, 2026), 0}, {rt::date(1, 2, 2027), 1}}, "3"},
      {{{rt::date(12, 26, 2025), 1}}, "4"},
  };
  for (const Case& c : cases) {
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) db::del(PRTR.file());
    for (const Check& k : c.checks)
      ASSERT_TRUE(co.addTransaction(0, 1, [&](PRTRANS_Record& t) {
        t.CheckDate = k.date;
        t.Paid = static_cast<std::uint8_t>(k.paid);
      }));
    ui::Script s(GetParam());
    s.on("BrowseW2Limits").press("?Insert");
    s.on("UpdateW2Limits")
        .tab("?TabPrinting")
        .expect("?PRLIM:Quarter", c.quarter)
        .press("&Cancel");   // nothing changed: no question
    s.on("BrowseW2Limits").press("Close");
    s.run(BrowseW2Limits);
    EXPECT_EQ(s.failure(), "") << c.quarter;
    EXPECT_EQ(s.stepsLeft(), 0u);
  }
  rt::clearTestClock();
}

// In January the new setting's year is the new one: after its first run "Unemp Quarter" is 1, and
// the clerk making last year's file types last year. The quarter follows the year while it still is
// the one the year before gave (last year's last checks are of the fourth quarter), and a quarter the
// clerk chose stays.
TEST_P(W2LimitsModes, TheUnempQuarterFollowsTheYearUnlessTheClerkChoseIt) {
  co.open(PRTR.file());
  rt::setTestClock(rt::date(1, 20, 2027), 1);
  for (long date : {rt::date(12, 18, 2026), rt::date(1, 15, 2027)})
    ASSERT_TRUE(co.addTransaction(0, 1, [&](PRTRANS_Record& t) {
      t.CheckDate = date;
      t.Paid = 1;
    }));
  struct Case {
    const char* typedQuarter;   // nullptr: left as proposed
    const char* quarter;
  } cases[] = {{nullptr, "4"}, {"2", "2"}};
  for (const Case& c : cases) {
    ui::Script s(GetParam());
    s.on("BrowseW2Limits").press("?Insert");
    auto form = s.on("UpdateW2Limits");
    form.tab("?TabPrinting").expect("?PRLIM:W2Year", "2027").expect("?PRLIM:Quarter", "1");
    if (c.typedQuarter) form.check("?PRLIM:IncludeGL").type("?PRLIM:Quarter", c.typedQuarter);
    form.type("?PRLIM:W2Year", "2026").expect("?PRLIM:Quarter", c.quarter).press("&Cancel");
    s.answer("Confirm Cancel", "&Yes");
    s.on("BrowseW2Limits").press("Close");
    s.run(BrowseW2Limits);
    EXPECT_EQ(s.failure(), "") << c.quarter;
  }
  rt::clearTestClock();
}

TEST_P(W2LimitsModes, ATitleLeftWithAClickOnATabIsStored) {
  ui::Script s(GetParam());
  s.on("BrowseW2Limits").press("?Insert");
  s.on("UpdateW2Limits").typeAndStay("?PRLIM:ReportTitle", "Year end").tab("?TabGeneral").press("&OK");
  s.on("BrowseW2Limits").press("Close");
  s.run(BrowseW2Limits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_EQ(db::records(PRLIM.file()), 1);
  db::set(PRLIM.file());
  ASSERT_TRUE(db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "Year end");
}

// The form's title takes the letter case the user keeps for titles, and a new choice is kept; the
// text entries remember what was saved in them; Help opens the first tab's topic on that tab and the
// options' topic on the others; F7 checks the spelling of the focused entry.
TEST_P(W2LimitsModes, KeptCaseTypeAheadHelpPerTabAndSpelling) {
  GETCASE("UPRReportTitle");
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  const bool dictionary = suite::SpellDictionaryAvailable();
  ui::Script s(GetParam());
  s.on("BrowseW2Limits").press("?Insert");
  auto form = s.on("UpdateW2Limits");
  form.type("?PRLIM:ReportTitle", "year end")
      .expect("?PRLIM:ReportTitle", "YEAR END")
      .key(ui::Key::MouseRight, "?PRLIM:ReportTitle")
      .popup(2)   // Capitalized Text
      .press("&Help")
      .tab("?TabGeneral")
      .type("?PRLIM:Filename", "Dana Whitlock")
      .type("?PRLIM:NameTo", "Payroll Mnager");
  if (dictionary) {
    form.key(ui::Key::F7, "?PRLIM:NameTo").popup("Manager").answer("Spelling", 1).expect("?PRLIM:NameTo", "Payroll Manager");
  }
  if (GetParam() == Mode::Qt) form.snapshot(png("form-general"));
  form.press("&Help").tab("?TabPrinting").press("&Help").tab("?TabFormats").press("&Help").press("&OK");
  s.on("BrowseW2Limits").press("Close");
  s.run(BrowseW2Limits);
  const std::string kept = GETCASE("000ReportTitle");
  GETCASE("DEFReportTitle");
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(kept, "CAP");
  const std::string topic = "file://" + co.folder() + "/help/html/PR_W2_Forms_Year_End.htm#";
  const auto req = launcher.requests();
  ASSERT_EQ(req.size(), 4u);
  EXPECT_EQ(req[0].file, topic + "pr_w2_insert_or_change_a_w2_report");
  EXPECT_EQ(req[1].file, topic + "pr_w2_forms_options_defined");
  EXPECT_EQ(req[2].file, topic + "pr_w2_forms_options_defined");
  EXPECT_EQ(req[3].file, topic + "pr_w2_insert_or_change_a_w2_report");
  if (dictionary) {
    EXPECT_TRUE(s.shown("The spelling check is complete."));
  }
  const std::string ini = co.folder() + "/AutoEntry.ini";
  EXPECT_EQ(rt::getIni("UpdateW2Limits", "?PRLIM:FILENAME", "", ini), "Dana Whitlock");
  EXPECT_EQ(rt::getIni("UpdateW2Limits", "?PRLIM:REPORTTITLE", "", ini), "YEAR END");
  EXPECT_NE(rt::getIni("UpdateW2Limits", "?FILENAME", "", ini), "");
  db::set(PRLIM.file());
  ASSERT_TRUE(db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "YEAR END");
  EXPECT_EQ(PRLIM.NameTo.clip(), dictionary ? "Payroll Manager" : "Payroll Mnager");
}

// The electronic file of a new setting is proposed in the company's folder (not the folder the program
// was started in), shown whole whatever its length (the setting keeps it relative to itself); in the
// user's documents folder when the company's cannot be written and the documents folder fits the
// setting, else in no folder. A folder and file name longer than the setting keeps are refused at
// saving, naming the limit, never cut.
TEST_P(W2LimitsModes, TheFileIsProposedInTheCompanysFolder) {
  // the user's home: below the company's folder, so that it never fits where the company's does not
  const std::string home = co.folder() + "/home";
  ASSERT_TRUE(std::filesystem::create_directories(home));
  struct HomeFor {
    std::string kept;
    bool had;
    explicit HomeFor(const std::string& home) : had(std::getenv("HOME") != nullptr) {
      if (had) kept = std::getenv("HOME");
      setenv("HOME", home.c_str(), 1);
    }
    ~HomeFor() {
      if (had) setenv("HOME", kept.c_str(), 1);
      else unsetenv("HOME");
    }
  } homeFor(home);
  const std::string name = "W2Report" + std::to_string(rt::year(rt::today())) + ".txt";
  auto proposed = [&](const std::string& folder, const std::string& picture) {
    ui::Script s(GetParam());
    s.on("BrowseW2Limits").press("?Insert");
    auto form = s.on("UpdateW2Limits");
    form.tab("?TabPrinting").check("?PRLIM:IncludeGL").expect("?Folder", folder).expect("?FileName", name);
    if (!picture.empty()) form.snapshot(picture);
    form.press("&Cancel").answer("Confirm Cancel", "&Yes");
    s.on("BrowseW2Limits").press("Close");
    s.run(BrowseW2Limits);
    EXPECT_EQ(s.failure(), "") << folder;
    EXPECT_EQ(s.stepsLeft(), 0u) << folder;
  };
  proposed(co.folder(), png("proposed-folder"));
  ASSERT_TRUE(std::filesystem::create_directories(home + "/Documents"));
  DATAPATH = co.folder() + "/no such folder";
  // "folder^name" in the 60 characters a setting keeps: a documents folder that does not fit (the
  // company's folder of 150 characters and more) is not proposed cut
  const std::string documents = home + "/Documents";
  proposed(documents.size() + 1 + name.size() <= 60 ? documents : std::string(), "");
  DATAPATH = co.folder();

  // a folder the setting cannot keep whole with its file name (56 + 6 characters)
  // (folders on drive C:, which lies inside the test's folder but outside the company folder: a folder
  // inside that one would be kept relative to it)
  rt::setDriveRoot(co.folder());
  DATAPATH = co.folder() + "/company";
  struct DriveBack {
    std::string company;
    ~DriveBack() {
      rt::setDriveRoot("");
      DATAPATH = company;
    }
  } driveBack{co.folder()};
  const std::string longFolder = "C:\\" + std::string(53, 'w');
  ui::Script s(GetParam());
  s.on("BrowseW2Limits").press("?Insert");
  s.on("UpdateW2Limits")
      .type("?PRLIM:ReportTitle", "Long folder")
      .tab("?TabPrinting")
      .check("?PRLIM:IncludeGL")
      .type("?Folder", longFolder)
      .type("?FileName", "W2.txt")
      .press("&OK");
  s.answer("NOTE", 1);
  s.on("UpdateW2Limits").expectFocus("?Folder").type("?Folder", "C:\\w2").press("&OK");
  // without the electronic file the folder that does not fit is not kept, and nothing is asked
  s.on("BrowseW2Limits").press("?Insert");
  s.on("UpdateW2Limits")
      .type("?PRLIM:ReportTitle", "No file")
      .tab("?TabPrinting")
      .check("?PRLIM:IncludeGL")
      .type("?Folder", longFolder)
      .type("?FileName", "W2.txt")
      .check("?PRLIM:IncludeGL", false)
      .press("&OK");
  s.on("BrowseW2Limits").press("Close");
  s.run(BrowseW2Limits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
  std::vector<std::string> asked;
  for (const ui::MessageRequest& m : s.messages()) asked.push_back(m.text);
  EXPECT_EQ(asked, std::vector<std::string>{"The folder and the file name of the electronic file are 62 characters "
                                            "together; a W-2 setting keeps 59 at most.|Choose a shorter folder or "
                                            "file name."});
  std::map<std::string, std::string> kept;   // title: folder and file name
  db::clear(PRLIM.file());
  if (db::set(PRLIM.file()))
    while (db::next(PRLIM.file())) kept[PRLIM.ReportTitle.clip()] = PRLIM.W2Filename.clip();
  EXPECT_EQ(kept, (std::map<std::string, std::string>{{"Long folder", "C:\\w2^W2.txt"}, {"No file", ""}}));
}

INSTANTIATE_TEST_SUITE_P(Modes, W2LimitsModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

TEST(W2FileField, OlderValuesSplitIntoFolderAndName) {
  struct Case {
    const char *stored, *folder, *file;
  } cases[] = {{"C:\\W2^W2Report2026.txt", "C:\\W2", "W2Report2026.txt"},
               {"C:\\Data\\Out\\w2report.txt", "C:\\Data\\Out", "w2report.txt"},
               {"C:\\Data\\Out", "C:\\Data\\Out", ""},
               {"W2Report2024.txt", "", "W2Report2024.txt"},   // a bare name: a file, without its folder
               {"C:", "C:", ""},
               {"", "", ""}};
  for (const Case& c : cases) {
    std::string folder, file;
    cvnpr::SplitW2FileField(c.stored, folder, file);
    EXPECT_EQ(folder, c.folder) << c.stored;
    EXPECT_EQ(file, c.file) << c.stored;
  }
}

// The server on the demonstration year: the setting's unknown payer kind is put right and saved, the
// IRS copies and the employee copies are announced, each under its own title, and previewed in turn.
TEST_F(W2FormsDemo, ServerRepairsTheSettingAndPrintsWhatItChooses) {
  addW2Setting(cvnpr::kDemoYear, [] {
    PRLIM.Orientation = "Z";
    PRLIM.PrintOrder = "";
    PRLIM.ReportType = "B";
    PRLIM.StateFederal = "B";
    PRLIM.ReportBasedOn = "N";
    PRLIM.SelectedEmployees = 0;
  });
  const unsigned long id = std::stoul(REPORTFILTER.clip());
  GLO.PRINTPREVIEW = 1;
  // With a printer each announcement says what paper to load; without one (the pages go into a PDF
  // file) it says nothing of paper.
  for (const bool printer : {true, false}) {
    SCOPED_TRACE(printer ? "printer" : "no printer");
    std::unique_ptr<testfx::ScopedPrinters> printers;
    if (printer) printers = std::make_unique<testfx::ScopedOfficePrinter>();
    else printers = std::make_unique<testfx::ScopedNoPrinter>();
    ui::Script s;
    s.answer("W-2 Printing for IRS", 1);
    s.on("PRINTPREVIEW").press("?Close");
    s.answer("W-2 Printing for Employees", 1);
    s.on("PRINTPREVIEW").press("?Close");
    s.run(PrintW2Server);
    ASSERT_EQ(s.failure(), "");
    std::vector<std::string> texts, titles;
    for (const ui::MessageRequest& m : s.messages())
      if (m.caption.rfind("W-2 Printing for ", 0) == 0) texts.push_back(m.text), titles.push_back(m.caption);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(titles, (std::vector<std::string>{"W-2 Printing for IRS", "W-2 Printing for Employees"}));
    EXPECT_EQ(texts[0], std::string("W-2 forms for distribution to the IRS will now|be printed for all  employees.") +
                            (printer ? "|Please load the printer with Single Wide W-2 Forms." : ""));
    EXPECT_EQ(texts[1], std::string("W-2 forms for distribution to employees will now|be printed for all  employees.") +
                            (printer ? "|Please load the printer with blank paper." : ""));
  }
  EXPECT_EQ(cvnpr::W2Module().W2CopyKind, "Fed");
  fw::access(PRLIM.file()).Open();
  PRLIM.LimitID = static_cast<std::uint32_t>(id);
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.Orientation.clip(), "R");
  EXPECT_EQ(PRLIM.PrintOrder.clip(), "N");
  fw::access(PRLIM.file()).Close();
}

}  // namespace

namespace {

// A locality that taxed the employee's lines gives his W-2 its local boxes though he has no locality
// row for it: a non-resident's "LOUNR" row removed, boxes 18 and 19 still hold the year's LOUNR
// figures (before, his W-2 had no local line).
TEST_F(W2FormsRules, LocalBoxesOfALineLocalityWithoutTheEmployeesRow) {
  for (db::File* f : {&PREL.file(), &PRPL.file()}) fw::access(*f).Open();
  std::uint16_t emp = 0;
  Decimal wages, tax;
  db::clear(PREL.file());
  db::set(PREL.file());
  while (!emp && db::next(PREL.file())) {
    if (PREL.LocalityID.clip() != "LOUNR") continue;
    PRPL.EmployeeID = PREL.EmployeeID;
    PRPL.LocalityID = "LOUNR";
    PRPL.EarningsYear = cvnpr::kDemoYear;
    if (db::get(PRPL.KEYEMPLOYEELOCALITYYEAR) && !PRPL.YTDLocalTaxUser.value().isZero()) {
      emp = PREL.EmployeeID;
      wages = PRPL.YTDLocalGrossUser.value() - PRPL.YTDLocalNonTaxableDedUser.value();
      tax = PRPL.YTDLocalTaxUser.value();
    }
  }
  ASSERT_NE(emp, 0);
  const PREMPL_Record row = PREL.record();
  ASSERT_TRUE(db::del(PREL.file()));
  addW2Setting(cvnpr::kDemoYear, [] { PRLIM.LocalTax = 1; });
  const bool built = cvnpr::BuildW2Queue();
  PREL.record() = row;
  ASSERT_TRUE(db::add(PREL.file())) << rt::error();
  for (db::File* f : {&PREL.file(), &PRPL.file()}) fw::access(*f).Close();
  ASSERT_TRUE(built);
  const std::vector<const cvnpr::W2Row*> rows = rowsOf(emp);
  ASSERT_FALSE(rows.empty());
  Decimal gotWages, gotTax;
  for (const cvnpr::W2Row* r : rows)
    for (const cvnpr::W2Line* l : {&r->lineA, &r->lineB}) gotWages += l->localWages, gotTax += l->localTax;
  EXPECT_EQ(gotWages.toString(2), wages.toString(2));
  EXPECT_EQ(gotTax.toString(2), tax.toString(2));
}

// A third state line goes on a further W-2 that carries only that line, and the employee as the run
// read him (his row changed in between changes neither of his W-2s); a W-2 without any state line
// adds no blank state to the W-3's states.
TEST_F(W2FormsRules, ThirdStateOnAFurtherW2AndNoBlankW3State) {
  const std::uint16_t three = nthEmployee(3), none = nthEmployee(4);
  ASSERT_TRUE(three && none);
  for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file()}) fw::access(*f).Open();
  for (const char* st : {"OH", "IN"}) {
    db::clear(PRS.file());
    PRS.StateID = st;
    PRS.TaxID = std::string("ID-") + st;
    if (!db::get(PRS.KEYSTATEID)) {
      ASSERT_TRUE(db::add(PRS.file())) << rt::error();
    }
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = three;
    PRES.StateID = st;
    ASSERT_TRUE(db::add(PRES.file())) << rt::error();
    db::clear(PRPS.file());
    PRPS.EmployeeID = three;
    PRPS.StateID = st;
    PRPS.EarningsYear = cvnpr::kDemoYear;
    PRPS.YTDStateGrossUser = Amt("1000.00");
    PRPS.YTDStateTaxUser = Amt("40.00");
    ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
  }
  db::clear(PRPS.file());
  PRPS.EmployeeID = none;
  PRPS.EarningsYear = cvnpr::kDemoYear;
  if (db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR))
    while (db::next(PRPS.file()) && PRPS.EmployeeID == none) db::del(PRPS.file());
  for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file()}) fw::access(*f).Close();

  addW2Setting(cvnpr::kDemoYear);
  ASSERT_TRUE(cvnpr::BuildW2Queue());
  const Decimal firstBox1 = rowsOf(three).at(0)->W2BOX[1];
  ASSERT_EQ(cvnpr::W2Module().W2StateLocalQueue.size(), 1u);
  fw::access(PRE.file()).Open();
  PRE.EmployeeID = three;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.LastName = "Renamed";
  PRE.Address1 = "9 Elsewhere Road";
  ASSERT_TRUE(db::put(PRE.file())) << rt::error();
  fw::access(PRE.file()).Close();
  cvnpr::BuildAdditionalW2s();
  const auto mine = rowsOf(three);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[1]->W2SSN, mine[0]->W2SSN);
  EXPECT_EQ(mine[1]->W2FULLNAME, mine[0]->W2FULLNAME);
  EXPECT_EQ(mine[1]->W2LINEONE, mine[0]->W2LINEONE);
  EXPECT_NE(mine[1]->W2FULLNAME.find(mine[0]->W2LASTNAME), std::string::npos);
  EXPECT_EQ(mine[0]->W2BOX[1], firstBox1);
  EXPECT_FALSE(mine[1]->lineA.state.empty());
  EXPECT_EQ(mine[1]->lineA.wages, Amt("1000.00"));
  EXPECT_TRUE(mine[1]->W2BOX[1].isZero());   // the federal figures are not reported twice
  EXPECT_TRUE(mine[1]->lineB.state.empty());
  EXPECT_EQ(cvnpr::W2Module().W2Queue.back().W2EMPLOYEEID, three);   // after the totalling W-2
  ASSERT_FALSE(rowsOf(none).empty());
  for (const cvnpr::W3StateRow& q : cvnpr::W2Module().W3StateQueue) EXPECT_FALSE(q.QSTATE.empty());
}


// A state that taxed some of the employee's lines, without a state row of his, keeps its wages and tax in
// his yearly state row: the W-2 reports it after his own states (400.00 and 12.00, as posted); a yearly
// row holding unemployment wages alone (TN) is no W-2 state.
TEST_F(W2FormsRules, AStateOfHisLinesWithoutARowOfHisIsReported) {
  const std::uint16_t emp = nthEmployee(2);
  ASSERT_TRUE(emp);
  for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file()}) fw::access(*f).Open();
  for (const char* st : {"IN", "TN"}) {
    db::clear(PRS.file());
    PRS.StateID = st;
    if (!db::get(PRS.KEYSTATEID)) {
      PRS.TaxID = std::string("ID-") + st;
      ASSERT_TRUE(db::add(PRS.file())) << rt::error();
    }
    db::clear(PRES.file());
    PRES.EmployeeID = emp;
    if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
      while (db::next(PRES.file()) && PRES.EmployeeID == emp)
        if (PRES.StateID.clip() == st) db::del(PRES.file());
    db::clear(PRPS.file());
    PRPS.EmployeeID = emp;
    PRPS.StateID = st;
    PRPS.EarningsYear = cvnpr::kDemoYear;
    ASSERT_FALSE(db::get(PRPS.KEYEMPLOYEESTATEYEAR)) << st;
    if (std::string(st) == "IN") {
      PRPS.YTDStateGrossUser = Amt("400.00");
      PRPS.YTDStateTaxUser = Amt("12.00");
    } else {
      PRPS.YTDUnemploymentWagesUser = Amt("400.00");
    }
    ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
  }
  for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file()}) fw::access(*f).Close();

  addW2Setting(cvnpr::kDemoYear);
  ASSERT_TRUE(cvnpr::BuildW2Queue());
  // His W-2s' state lines (boxes 15 to 17), his own state's first.
  std::vector<std::string> states;
  for (const cvnpr::W2Row* r : rowsOf(emp))
    for (const cvnpr::W2Line* l : {&r->lineA, &r->lineB}) {
      if (l->state.empty()) continue;
      states.push_back(l->state);
      if (l->state == "IN") {
        EXPECT_EQ(l->wages, Amt("400.00"));
        EXPECT_EQ(l->tax, Amt("12.00"));
      }
    }
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states.back(), "IN");
  EXPECT_EQ(std::count(states.begin(), states.end(), "TN"), 0);
}
}  // namespace

namespace {

// The electronic file's errors: the list with the numbers in the SSN pattern, and their report grouped
// by the file's record.
TEST_P(W2LimitsModes, ErrorListShowsAndPrintsTheQueue) {
  addW2Setting(2026);
  cvnpr::W2ErrorList& e = cvnpr::W2ErrorQueue();
  e.Free();
  const auto add = [&e](std::string ssn, std::string reference, std::string entry, std::string description,
                        std::uint32_t record, std::string code) {
    cvnpr::W2ErrorEntry x;
    x.ERRORSSN = std::move(ssn), x.REFERENCE = std::move(reference), x.USERENTRY = std::move(entry);
    x.ERRORDESCRIPTION = std::move(description), x.ERRRECORDNUMBER = record, x.RECORDINDICATORCODE = std::move(code);
    e.Add(std::move(x));
  };
  add("123456789", "Employer Identification Number (EIN) [Position 3 through 11]", "[123456789]",
      "Must be numeric and not all zeros.", 1, "RA");
  add("987654321", "City [Position 110 through 131]", "[]", "Must NOT be blank.", 3, "RW");
  add("987654321", "State Abbreviation [Position 133 through 134]", "[]", "Must NOT be blank.", 3, "RW");
  e.SetRun(5, "W2REPORT.txt");
  ui::Script s(GetParam());
  auto list = s.on("BrowseW2Errors");
  list.expectRows("?List", {"1|123-45-6789|Employer Identification Number (EIN) [Position 3 through 11]",
                            "2|987-65-4321|City [Position 110 through 131]"});
  if (GetParam() == Mode::Qt) list.snapshot(png("errors"));
  list.press("?Print");
  auto preview = s.on("PRINTPREVIEW").expect("?PageOf", "Page 1 of 1");
  if (GetParam() == Mode::Qt) preview.snapshot(png("errors-report"));
  preview.press("?Close");
  s.on("BrowseW2Errors").press("Close");
  s.run(BrowseW2Errors);
  EXPECT_EQ(s.failure(), "");
  e.Free();
}

}  // namespace

namespace {

// The server's window shows the share of the employees done, and is pictured under Qt; the rows'
// builder reports that share as it goes, up to the whole.
TEST_F(W2FormsDemo, ServerShowsItsProgress) {
  std::vector<int> heard;
  addW2Setting(cvnpr::kDemoYear);
  ASSERT_TRUE(cvnpr::BuildW2Queue(nullptr, [&heard](int percent) { heard.push_back(percent); }));
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard.front(), 0);
  EXPECT_EQ(heard.back(), 100);
  EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
  for (Mode mode : {Mode::Headless, Mode::Qt}) {
    addW2Setting(cvnpr::kDemoYear, [] {
      PRLIM.ReportType = "N";
      PRLIM.ReportBasedOn = "N";
    });
    GLO.PERCENTCOMPLETE = 0;
    ui::Script s(mode);
    auto server = s.on("PrintW2Server");
    if (mode == Mode::Qt) server.snapshot(company_->folder() + "/w2-server.png");
    s.run(PrintW2Server);
    EXPECT_EQ(s.failure(), "");
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(GLO.PERCENTCOMPLETE, 100);
  }
}

// A table the server cannot use is named in a message of its own, in the order the run needs them,
// and the run goes on (here to its end: without the settings table there is nothing to print).
TEST(W2Server, NamesEveryTableItCannotUse) {
  data::resetGlobals();
  const std::shared_ptr<db::Database> kept = db::Database::current();
  // Only the signed-on user's row is in reach, so the run gets past the rights to its tables.
  testfx::Company users;
  USERID = "ABC";
  ASSERT_TRUE(users.addUser("ABC"));
  db::Database::setCurrent(nullptr);
  REPORTFILTER = "1";
  ui::Script s;
  s.run([db = users.database()] {
    const bool opened = !USR.file().isOpen() && db::open(USR.file(), db);
    PrintW2Server();
    if (opened) db::close(USR.file());
  });
  db::Database::setCurrent(kept);
  EXPECT_EQ(s.failure(), "");
  const char* names[] = {"PRLimits", "PREmp",   "PRDed",  "PREmpL",  "PREmpS",   "PREmpD",   "PRState",
                         "PRLocal",  "PRPrior", "Systems", "LimList", "PRPriorD", "PRPriorS", "PRPriorL"};
  const std::vector<ui::MessageRequest> shown = s.messages();
  ASSERT_EQ(shown.size(), std::size(names));
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const std::string tail = std::string(" Accessing ") + names[k];
    ASSERT_GE(shown[k].text.size(), tail.size());
    EXPECT_EQ(shown[k].text.substr(shown[k].text.size() - tail.size()), tail);
    EXPECT_GT(shown[k].text.size(), tail.size()) << "the error text comes first";
  }
  data::resetGlobals();
}

// Box d: the serial has three digits at least and takes more from 1000 on; a run past its 999th W-2
// goes on with 1000, every W-2 keeping a number of its own, and the forms print it whole.
TEST_F(W2FormsRules, ControlNumbersGoPast999) {
  const struct {
    unsigned employee;
    int state;
    unsigned long serial;
    const char* control;
  } cases[] = {{12, 3, 7, "E000012-S3-007"},        {12, 3, 99, "E000012-S3-099"},
               {4021, 11, 999, "E004021-S11-999"},   {4021, 11, 1000, "E004021-S11-1000"},
               {65535, 0, 123456, "E065535-S0-123456"}};
  for (const auto& c : cases) EXPECT_EQ(cvnpr::W2ControlNumber(c.employee, c.state, c.serial), c.control);

  // three further states of one employee: lines on W-2s of their own after the run's others
  const std::uint16_t many = nthEmployee(5);
  ASSERT_TRUE(many);
  const char* added[] = {"WV", "TN", "VA"};
  auto states = [&](bool add) {
    for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file()}) fw::access(*f).Open();
    for (const char* st : added) {
      db::clear(PRS.file());
      PRS.StateID = st;
      if (add && !db::get(PRS.KEYSTATEID)) {
        PRS.TaxID = std::string("ID-") + st;
        ASSERT_TRUE(db::add(PRS.file())) << rt::error();
      }
      db::clear(PRES.file());
      PRES.EmployeeID = many;
      if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
        while (db::next(PRES.file()) && PRES.EmployeeID == many)
          if (PRES.StateID.clip() == st) db::del(PRES.file());
      db::clear(PRPS.file());
      PRPS.EmployeeID = many;
      PRPS.StateID = st;
      PRPS.EarningsYear = cvnpr::kDemoYear;
      if (db::get(PRPS.KEYEMPLOYEESTATEYEAR)) db::del(PRPS.file());
      if (!add) continue;
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = many;
      PRES.StateID = st;
      ASSERT_TRUE(db::add(PRES.file())) << rt::error();
      db::clear(PRPS.file());
      PRPS.EmployeeID = many;
      PRPS.StateID = st;
      PRPS.EarningsYear = cvnpr::kDemoYear;
      PRPS.YTDStateGrossUser = Amt("500.00");
      PRPS.YTDStateTaxUser = Amt("20.00");
      ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
    }
    for (db::File* f : {&PRS.file(), &PRES.file(), &PRPS.file()}) fw::access(*f).Close();
  };
  states(true);
  addW2Setting(cvnpr::kDemoYear);
  const bool built = cvnpr::BuildW2Queue();
  cvnpr::W2ModuleData& m = cvnpr::W2Module();
  const std::size_t further = m.W2StateLocalQueue.size();
  m.COUNT = 998;   // as if the run had built 998 W-2s before these
  cvnpr::BuildAdditionalW2s();
  states(false);
  ASSERT_TRUE(built);
  ASSERT_GE(further, 2u);
  std::set<std::string> controls;
  for (const cvnpr::W2Row& r : m.W2Queue) {
    if (r.W2EMPLOYEEID != 0) {
      EXPECT_TRUE(controls.insert(r.W2CONTROL).second) << r.W2CONTROL << " twice";
    }
  }
  const cvnpr::W2Row& ninth = m.W2Queue[m.W2Queue.size() - further];
  const cvnpr::W2Row& thousandth = m.W2Queue[m.W2Queue.size() - further + 1];
  EXPECT_EQ(ninth.W2CONTROL.substr(ninth.W2CONTROL.rfind('-')), "-999");
  EXPECT_EQ(thousandth.W2CONTROL.substr(thousandth.W2CONTROL.rfind('-')), "-1000");

  // the narrowest box d (the condensed employee copy) and Copy A print it whole
  cvnpr::UseReportKit();
  const fw::ReportServices keptServices = fw::reportServices();
  fw::ReportServices hooked = keptServices;
  std::string dumps;
  hooked.writePdf = [&](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
    dumps.clear();
    for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
    return true;
  };
  fw::setReportServices(hooked);
  GLO.PRINTPREVIEW = 1;
  for (void (*layout)() : {PrintW24UpC, PrintW2}) {
    m.PreformattedForms = 1;
    m.W2CopyKind = layout == PrintW2 ? "Fed" : "Emp";
    ui::Script p;
    p.on("PRINTPREVIEW").press("?Option2");
    p.file((std::filesystem::temp_directory_path() / "w2f-control.pdf").string());
    p.answer("View PDF?", "&No");
    p.run(layout);
    EXPECT_EQ(p.failure(), "");
    EXPECT_NE(dumps.find(thousandth.W2CONTROL), std::string::npos) << thousandth.W2CONTROL;
  }
  fw::setReportServices(keptServices);
}

}  // namespace

namespace {

// The W-2 forms as a clerk prints them on the real widgets: the settings list opened by name (as its
// menu item opens it) by a user who holds the right to see pay and no other payroll right, a new
// setting made on its form (the demonstration company keeps Louisville's localities, so "Print Local
// Tax Information" comes ticked), chosen and printed, the IRS copies announced and previewed, then the
// W-3. The form, the list, the progress window and both previews are pictured; the W-2s carry each
// employee's Louisville boxes.
TEST_F(W2FormsDemo, AClerkWithOnlyThePayRightPrintsTheFormsFromTheList) {
  // the only W-2 setting of the company: the list's one row
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  if (db::set(PRLIM.KEYLIMITID))
    while (db::next(PRLIM.file()))
      if (PRLIM.Report.clip() == cvnpr::kW2Report) { ASSERT_TRUE(db::del(PRLIM.file())) << rt::error(); }
  fw::access(PRLIM.file()).Close();
  ASSERT_TRUE(company_->addUser("CLK", 1, 1, "11111111111111111111", [](USERFILE_Record& u) {
    u.PostPayroll = u.EnterHandchecks = u.EnterVoids = 0;
  })) << rt::error();
  USERID = "CLK";
  EXECPR = 0;
  GLO.PRINTPREVIEW = 1;
  JOBFIELD = "PR";
  const std::string pictures = rt::makeTempFolder("w2clerk");
  ui::Script s(ui::Script::Mode::Qt);
  s.on("BrowseW2Limits").press("?Insert");
  s.on("UpdateW2Limits")
      .type("?PRLIM:ReportTitle", "Clerk W-2s")
      .radio("Preformatted (prints on blank paper)")   // the W-3 after the IRS copies
      .tab("?TabPrinting")
      .type("?PRLIM:W2Year", std::to_string(cvnpr::kDemoYear))
      .snapshot(pictures + "/form.png")
      .press("&OK");
  s.on("BrowseW2Limits")
      .expectRows("?List", {"Clerk W-2s|CLK"})
      .expectReadable("?List")
      .snapshot(pictures + "/list.png")
      .choose("?List", 1)
      .press("?Print");
  s.on("PrintW2Server").snapshot(pictures + "/server.png");
  s.answer("W-2 Printing for IRS", 1);
  s.on("PRINTPREVIEW").snapshot(pictures + "/preview.png").press("?Close");
  s.on("PRINTPREVIEW").snapshot(pictures + "/w3.png").press("?Close");   // then the W-3
  s.on("BrowseW2Limits").press("Close");
  s.run([] { EXPECT_TRUE(cvnpr::CallExport("BrowseW2Limits")); });
  EXPECT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_FALSE(s.shown("Access Denied"));
  EXPECT_TRUE(s.shown("be printed for all  employees."));
  // the employees' W-2s, then the totalling one
  const std::vector<cvnpr::W2Row>& rows = cvnpr::W2Module().W2Queue;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows.back().W2CONTROL, "Summary-Total");
  // every Louisville employee's W-2 has his locality's boxes (resident or not), wages and tax
  int local = 0;
  for (const cvnpr::W2Row& r : rows)
    for (const cvnpr::W2Line* l : {&r.lineA, &r.lineB})
      if (l->localName.rfind("LOUISVILLE", 0) == 0) {
        ++local;
        EXPECT_GT(l->localWages.sign(), 0) << r.W2CONTROL;
        EXPECT_GT(l->localTax.sign(), 0) << r.W2CONTROL;
      }
  EXPECT_GE(local, 20);
  // the setting the form made keeps the tick
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool found = false;
  if (db::set(PRLIM.KEYLIMITID))
    while (!found && db::next(PRLIM.file())) found = PRLIM.Report.clip() == cvnpr::kW2Report;
  EXPECT_TRUE(found);
  EXPECT_EQ(PRLIM.LocalTax, 1);
  fw::access(PRLIM.file()).Close();
  for (const char* picture : {"form", "list", "server", "preview", "w3"})
    EXPECT_TRUE(std::filesystem::exists(pictures + "/" + picture + ".png")) << picture;
  USERID = "ABC";
  EXECPR = 1;
}

}  // namespace
