// The user-designed reports: their dictionaries (every name the designer shows is bound and
// resolves), and layouts printed over the demonstration year, figures checked against the tables.
#include <gmock/gmock.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/designed/demo_layouts.h"
#include "cvnpr/designed/designed_reports.h"
#include "cvnpr/designed/dictionary_fields.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/globals.h"
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/rt/expr.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/pdf_test_util.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/long_folder.h"
#include "tests/fixtures/test_folder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace dz = cvnpr::designed;

TEST(DesignedDictionaries, EveryNameTheDesignerShowsIsBoundOnceAndResolves) {
  struct Case {
    const dz::DesignedMember& m;
    bool (*bind)();
    std::size_t chars, records, names;
  } cases[] = {
      {dz::employeeListMember(), cvnpr::BindEmployeeListFields, 7085, 179, 174},
      {dz::localEarningsMember(), cvnpr::BindLocalEarningsFields, 11710, 262, 255},
      {dz::stateEarningsMember(), cvnpr::BindStateEarningsFields, 21861, 448, 441},
      {dz::fedEarningsMember(), cvnpr::BindFedEarningsFields, 14243, 336, 331},
      {dz::earningsDetailMember(), cvnpr::BindEarningsDetailFields, 13389, 311, 305},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m.reportType);
    const std::string s = dz::levelString(c.m);
    EXPECT_EQ(s.size(), c.chars);
    EXPECT_EQ(s.rfind(std::string("@ProcessedFiles|1|0|") + c.m.reportType + "||", 0), 0u);
    EXPECT_EQ(s.substr(s.size() - 63), "@Others|1|0| ||@Data|2|-1| ||Company Name|5|2|CompanyName|@s50|");
    std::vector<report::LevelItem> items;
    ASSERT_TRUE(report::parseLevelString(s, items));
    EXPECT_EQ(items.size(), c.records);
    std::multiset<std::string> shown;
    for (const auto& it : items)
      if (it.level == 5) shown.insert(it.name);
    const auto names = dz::dictionaryNames(c.m);
    EXPECT_EQ(names.size(), c.names);
    EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()), shown);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    rt::BindScope scope;
    EXPECT_FALSE(c.bind());
    for (const std::string& n : names) EXPECT_TRUE(rt::lookupName(n).valid()) << n;
  }
  // the six employee figures only the employee list and the earnings detail offer (names other
  // procedures left bound on this thread set aside)
  rt::clearAllBindings();
  {
    rt::BindScope scope;
    cvnpr::BindLocalEarningsFields();
    EXPECT_FALSE(rt::lookupName("PRE:dYTDSUTA").valid());
    EXPECT_FALSE(rt::lookupName("PRE:ExternalID").valid());
    EXPECT_FALSE(rt::lookupName("PRLO:TaxType").valid());
  }
  {
    rt::BindScope scope;
    cvnpr::BindEarningsDetailFields();
    EXPECT_TRUE(rt::lookupName("PRE:dYTDSUTA").valid());
  }
  // captions and pictures that break the usual rule
  const std::string emp = dz::levelString(dz::employeeListMember());
  for (const char* rec : {"|Social Securiy #|5|2|PRE:SSN|@p###-##-####p|", "|W 213 a|5|2|PRE:W213b|@n3|",
                          "|W 213 c|5|2|PRE:W213c|@n3|", "|IYTDR eg Hours|5|2|PRE:IYTDRegHours|@n-14.2|",
                          "|Note|5|3|NOTE:Note|@s255|", "'Notes'|4|-2|Notes||"})
    EXPECT_THAT(emp, HasSubstr(rec));
  const std::string det = dz::levelString(dz::earningsDetailMember());
  for (const char* rec : {"|Record ID Number|5|2|PRTR:TransID|@n14|", "|Trans ID|5|3|PRDET:TransID|@n14|",
                          "|WCG ross|5|3|PRDET:WCGross|@n-37.16|", "Posted Detail|4|-2|PRDetail||"})
    EXPECT_THAT(det, HasSubstr(rec));
  EXPECT_THAT(dz::levelString(dz::fedEarningsMember()), HasSubstr("|Q 1 EICU ser|5|2|PRP:Q1EICUser|@n-21.2|"));
  EXPECT_THAT(dz::levelString(dz::localEarningsMember()), HasSubstr("Local Tax Headers|3|-3|PRLocal||Locality|5|4|PRLO:LocalID|@s5|"));
}

// ---- printed over the demonstration year

long yearOf(long day) {
  long y;
  int m, d;
  rt::civilOf(day, y, m, d);
  return y;
}

std::string layoutMoney(const rt::Decimal& d) { return rt::format(d, "@n12.2"); }

class DesignedDemo : public ::testing::Test {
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
    spool = company_->folder() + "/spool";
    forms = company_->folder() + "/forms";
    // the company's folder, of any length: the layouts' folder is named to the designer relative to it
    DATAPATH = company_->folder();
    formsShown = company_->folder() + "/forms";
    testfx::RemoveTestFolder(spool);
    std::filesystem::create_directories(spool);
    std::filesystem::create_directories(forms);
    report::PrinterSetup ps;
    ps.spoolFolder = spool;
    report::setPrinterSetup(ps);
    report::setPrinterCopies(1);
    FRB::DESKTOPTHREAD = 0;
    GLO.PREVIEWZOOM = 0;
    USERID = "ABC";
  }
  void TearDown() override { report::setPrinterSetup({}); }

  void layout(const std::string& name, const std::string& text) {
    std::ofstream(forms + "/" + name, std::ios::binary) << text;
  }
  // Prints the layout through the procedure (print chosen in the preview); the printed text, or ""
  // when nothing was printed. `shown` receives the messages.
  std::string print(void (*procedure)(), const std::string& name, int* response = nullptr,
                    std::vector<std::string>* shown = nullptr) {
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Print");
    int r = -1;
    s.run([&] {
      FRB::REPORTSEARCHPATH = kForms;
      FRB::REPORTFILENAME = name;
      FRB::REPORTEDITACTION = 0;
      procedure();
      r = GLOBALRESPONSE;
    });
    if (response) *response = r;
    if (shown)
      for (const auto& m : s.messages()) shown->push_back(m.text);
    std::string text;
    for (const auto& e : std::filesystem::directory_iterator(spool)) text += pdftest::text(e.path().string());
    testfx::RemoveTestFolder(spool);
    std::filesystem::create_directories(spool);
    return text;
  }

  static std::string head(const char* type, const std::string& rest) {
    return std::string("report Layout paper(8500,11000) at(500,500,7500,10000) font(\"Arial\",10) title(\"Designed\") type(\"") +
           type + "\")" + rest + "\n";
  }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
  std::string spool, forms;
  std::string formsShown;   // the layouts' folder as the designer names it: the company's, "\", "forms"
  static constexpr const char* kForms = "forms";   // the designer's globals' folder
};
std::unique_ptr<testfx::Company> DesignedDemo::company_;
bool DesignedDemo::built_ = false;
std::string DesignedDemo::error_;

// The federal report, filtered to the year and sorted by gross, largest first: each employee's
// gross and federal tax equal the sums of the year's paid transactions.
TEST_F(DesignedDemo, FederalFiguresFollowTheLayoutsFilterAndOrderAndMatchTheTransactions) {
  std::map<int, std::pair<rt::Decimal, rt::Decimal>> sums;
  ASSERT_TRUE(company_->open("PRTRANS"));
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || yearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    sums[PRTR.EmployeeID].first += PRTR.GrossPay.value();
    sums[PRTR.EmployeeID].second += PRTR.Federal.value();
  }
  ASSERT_GT(sums.size(), 5u);
  layout("fed.rpt", head("PrintFedEarningsFM", " filter(\"PRP:EarningsYear = " + std::to_string(cvnpr::kDemoYear) +
                                                   "\") order(\"-PRP:YTDFedGross, PRP:EmployeeID\")") +
                        "  detail Detail at(,,7500,200)\n"
                        "    string @n_5 use(?PRP:EmployeeID) at(0,0,700,200)\n"
                        "    string @s20 use(?PRE:LastName) at(800,0,2000,200)\n"
                        "    string @n12.2 use(?PRP:YTDFedGross) at(3000,0,1500,200) right\n"
                        "    string @n12.2 use(?PRP:YTDFedTax) at(4600,0,1500,200) right\n"
                        "end\n");
  int response = 0;
  std::vector<std::string> shown;
  const std::string text = print(cvnpr::PrintFedEarningsFM, "fed.rpt", &response, &shown);
  EXPECT_EQ(response, 1);
  EXPECT_TRUE(shown.empty()) << shown.front();
  std::vector<std::pair<rt::Decimal, int>> byGross;
  for (const auto& [id, s] : sums) byGross.push_back({s.first, id});
  std::sort(byGross.begin(), byGross.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? b.first < a.first : a.second < b.second;
  });
  std::size_t at = 0;
  for (const auto& [gross, id] : byGross) {
    const std::string line = rt::trim(layoutMoney(gross)) + " +" + rt::trim(layoutMoney(sums[id].second));
    std::smatch m;
    const std::string rest = text.substr(at);
    ASSERT_TRUE(std::regex_search(rest, m, std::regex("\\b" + std::to_string(id) + " +\\S.* +" + line)))
        << "employee " << id << " " << line << " after " << at << "\n" << text;
    at += m.position(0) + m.length(0);
  }
}

// The state report grouped by state: each group's footer shows its own state (the row before the
// next group's first) and the state tax of its employees, which equals the year's transactions.
TEST_F(DesignedDemo, StateGroupsCloseWithTheirOwnStateAndTotal) {
  std::map<std::string, rt::Decimal> tax;
  ASSERT_TRUE(company_->open("PRTRANS"));
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || yearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    tax[PRTR.TaxState.clip()] += PRTR.State.value();
  }
  ASSERT_GE(tax.size(), 2u);
  layout("states.rpt", head("PrintStateEarningsFM", " filter(\"PRPS:EarningsYear = " + std::to_string(cvnpr::kDemoYear) +
                                                        "\") order(\"PRPS:StateID, PRPS:EmployeeID\")") +
                           "  break BYSTATE by(PRPS:StateID)\n"
                           "    header H at(,,7500,250)\n"
                           "      text \"STATE\" at(0,0,800,200)\n"
                           "      string @s2 use(?PRS:StateID) at(900,0,500,200)\n"
                           "    footer F at(,,7500,250)\n"
                           "      text \"TOTAL\" at(0,0,800,200)\n"
                           "      string @s2 use(?PRPS:StateID) at(900,0,500,200)\n"
                           "      string @n12.2 sum(PRPS:YTDStateTax) reset(group) at(3000,0,1500,200) right\n"
                           "    detail D at(,,7500,200)\n"
                           "      string @n_5 use(?PRPS:EmployeeID) at(0,0,700,200)\n"
                           "      string @n12.2 use(?PRPS:YTDStateTax) at(3000,0,1500,200) right\n"
                           "  end\n"
                           "end\n");
  std::vector<std::string> shown;
  const std::string text = print(cvnpr::PrintStateEarningsFM, "states.rpt", nullptr, &shown);
  EXPECT_TRUE(shown.empty()) << shown.front();
  std::size_t at = 0;
  for (const auto& [state, sum] : tax) {
    const std::string rest = text.substr(at);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rest, m, std::regex("STATE +" + state + "[^]*?TOTAL +" + state + " +" +
                                                      rt::trim(layoutMoney(sum)))))
        << state << " " << layoutMoney(sum) << "\n" << text;
    at += m.position(0) + m.length(0);
  }
}

// The employee list: one row per note of the employee, one row with blank note fields for an
// employee without notes; notes of vendors never reach a row.
TEST_F(DesignedDemo, EmployeesPrintOncePerNoteAndOnceWithoutNotes) {
  ASSERT_TRUE(company_->open("NOTES"));
  db::empty(NOTE.file());
  auto note = [](std::uint16_t employee, const char* heading, std::uint32_t vendor) {
    db::clear(NOTE.file());
    ASSERT_TRUE(db::primeAutoNumber(NOTE.KEYRECORDID));
    NOTE.EmployeeID = employee;
    NOTE.VendorID = vendor;
    NOTE.Heading = heading;
    ASSERT_TRUE(db::add(NOTE.file()));
  };
  note(2, "FIRST", 0);
  note(2, "SECOND", 0);
  note(2, "THIRD", 0);
  note(0, "VENDOR", 7);
  layout("emps.rpt", head("PrintEmployeeListFM", " filter(\"PRE:EmployeeID <= 3\") order(\"PRE:EmployeeID, NOTE:Heading\")") +
                         "  detail D at(,,7500,200)\n"
                         "    text \"ROW\" at(0,0,500,200)\n"
                         "    string @n_5 use(?PRE:EmployeeID) at(600,0,700,200)\n"
                         "    string @s20 use(?NOTE:Heading) at(1400,0,2000,200)\n"
                         "    text \"END\" at(3500,0,500,200)\n"
                         "end\n");
  const std::string text = print(cvnpr::PrintEmployeeListFM, "emps.rpt");
  std::vector<std::string> rows;
  const std::regex row("ROW +(\\d+) +([A-Z]*) *END");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
    rows.push_back((*it)[1].str() + " " + (*it)[2].str());
  EXPECT_EQ(rows, (std::vector<std::string>{"1 ", "2 FIRST", "2 SECOND", "2 THIRD", "3 "}));
  EXPECT_THAT(text, Not(HasSubstr("VENDOR")));
  db::empty(NOTE.file());
}

// Layouts that cannot print say why, naming the file and the field, and print nothing.
TEST_F(DesignedDemo, LayoutsThatCannotPrintShowWhyAndPrintNothing) {
  const std::string body = "  detail D at(,,7500,200)\n    string @n_5 use(?PRP:EmployeeID) at(0,0,700,200)\n";
  layout("other.rpt", head("PrintEmployeeListFM", "") + body + "end\n");
  layout("damaged.rpt", head("PrintFedEarningsFM", "") + body + "    frame\nend\n");
  layout("unknown.rpt", head("PrintFedEarningsFM", "") + body + "    string use(?PRE:dYTDSUTA) at(800,0,700,200)\nend\n");
  layout("total.rpt", head("PrintFedEarningsFM", "") + body + "    string sum(PRP:NoSuch) at(800,0,700,200)\nend\n");
  layout("filter.rpt", head("PrintFedEarningsFM", " filter(\"PRP:W212aCode = 1\")") + body + "end\n");
  layout("evalfilter.rpt", head("PrintFedEarningsFM", " filter(\"=NoSuchName\")") + body + "end\n");
  layout("none.rpt", head("PrintFedEarningsFM", " filter(\"PRP:EmployeeID = 9999\")") + body + "end\n");
  // expressions that would build gigabytes: refused at once, naming the expression
  layout("longorder.rpt", head("PrintFedEarningsFM", " order(\"LEFT(PRE:FullName,2147483647)\")") + body + "end\n");
  layout("longfilter.rpt", head("PrintFedEarningsFM", " filter(\"=ALL('A',999999999)\")") + body + "end\n");
  const std::string tooLong = " builds a text longer than 65536 characters, far longer than any field";
  const struct {
    const char* file;
    std::vector<std::string> messages;
  } cases[] = {
      {"missing.rpt", {"Layout file not found: " + formsShown + "/missing.rpt"}},
      {"damaged.rpt", {"damaged.rpt is damaged: line"}},
      {"other.rpt", {"other.rpt File contain report of type \"PrintEmployeeListFM\". Required report type: \"PrintFedEarningsFM\"!"}},
      {"unknown.rpt", {"unknown.rpt uses the field PRE:dYTDSUTA"}},
      {"total.rpt", {"total.rpt uses the field PRP:NoSuch"}},
      {"filter.rpt", {"filter.rpt: ", "PRP:W212aCode = 1"}},
      {"evalfilter.rpt", {"", "Designed\r\n\r\nNo records found!"}},
      {"none.rpt", {"Designed\r\n\r\nNo records found!"}},
      {"longorder.rpt", {"longorder.rpt: The expression LEFT(PRE:FullName,2147483647)" + tooLong}},
      {"longfilter.rpt", {"The expression ALL('A',999999999)" + tooLong, "Designed\r\n\r\nNo records found!"}},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    int response = 0;
    std::vector<std::string> shown;
    EXPECT_EQ(print(cvnpr::PrintFedEarningsFM, c.file, &response, &shown), "") << c.file;
    EXPECT_EQ(response, 2) << c.file;
    ASSERT_GE(shown.size(), 1u) << c.file;
    EXPECT_THAT(shown[0], HasSubstr(c.messages[0])) << c.file;
    if (c.messages.size() > 1) {
      std::string all;
      for (const auto& m : shown) all += m + "\n";
      EXPECT_THAT(all, HasSubstr(c.messages[1])) << c.file;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << c.file;
  }
}

// The progress window's Cancel stops a print run between rows: nothing is printed or previewed, and
// the run answers 2.
TEST_F(DesignedDemo, CancelInTheProgressWindowStopsTheRun) {
  layout("fed.rpt", head("PrintFedEarningsFM", "") +
                        "  detail D at(,,7500,200)\n    string @n_5 use(?PRP:EmployeeID) at(0,0,700,200)\nend\n");
  ui::Script s;
  s.on("PrintFedEarningsFM").press("?Cancel");
  int response = -1;
  s.run([&] {
    FRB::REPORTSEARCHPATH = kForms;
    FRB::REPORTFILENAME = "fed.rpt";
    FRB::REPORTEDITACTION = 0;
    cvnpr::PrintFedEarningsFM();
    response = GLOBALRESPONSE;
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(response, 2);
  EXPECT_FALSE(s.shown("PRINTPREVIEW"));
  EXPECT_TRUE(std::filesystem::is_empty(spool));
}

// A run that ends with nothing printed answers 2 and says why: rows read but no page made (the
// layout's only detail band hidden), and pages that the printer could not take.
TEST_F(DesignedDemo, NothingPrintedAnswersTwoAndSaysWhy) {
  const std::string rows = head("PrintFedEarningsFM", " filter(\"PRP:EmployeeID = 1\")");
  layout("hidden.rpt", rows + "  detail D at(,,7500,200) hide\n    string @n_5 use(?PRP:EmployeeID) at(0,0,700,200)\nend\n");
  layout("shown.rpt", rows + "  detail D at(,,7500,200)\n    string @n_5 use(?PRP:EmployeeID) at(0,0,700,200)\nend\n");
  const struct {
    const char* file;
    bool printerFails;
    const char* message;
  } cases[] = {
      {"hidden.rpt", false, "Nothing to Preview."},
      {"shown.rpt", true, "shown.rpt/spool cannot be made"},
  };
  for (const auto& c : cases) {
    if (c.printerFails) {
      // a spool folder under a file cannot be made
      report::PrinterSetup ps;
      ps.spoolFolder = forms + "/shown.rpt/spool";
      report::setPrinterSetup(ps);
    }
    int response = 0;
    std::vector<std::string> shown;
    EXPECT_EQ(print(cvnpr::PrintFedEarningsFM, c.file, &response, &shown), "") << c.file;
    EXPECT_EQ(response, 2) << c.file;
    EXPECT_EQ(shown.size(), 1u) << c.file;
    if (!shown.empty()) { EXPECT_THAT(shown[0], HasSubstr(c.message)) << c.file; }
  }
}

// A local report made in the design window by script: the localities' rows grouped by locality, the
// group's header naming the locality from its setup row, each row's tax and the group's total in the
// footer; saved, read back and printed, the total equal to the year's local tax in the transactions.
TEST_F(DesignedDemo, ALocalReportDesignedInTheWindowGroupsAndTotalsTheYear) {
  std::map<std::string, rt::Decimal> tax;  // by locality
  rt::Decimal all;
  ASSERT_TRUE(company_->open("PRTRANS"));
  ASSERT_TRUE(company_->open("PRDETAIL"));
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || yearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    all += PRTR.Local.value();
  }
  ASSERT_GT(all, rt::Decimal());
  // the list of fields: the yearly local row (1 employee, 2 year, 3 locality ... 22 the year's tax),
  // then the employee's locality row (43 fields) and the locality's setup (89 its name)
  ui::Script s;
  s.on("ReportDesigner")
      .type("?ReportName", "Local tax by locality")
      .check("?PageAfter", false)
      .type("?BandHeight", "250")
      .choose("?Fields", 3)
      .pick("?NewBand", "Group Break")
      .press("?AddBand")
      .choose("?Fields", 1)
      .press("?PlaceField")
      .expect("?Selected", "PRPL:EmployeeID")
      .choose("?Fields", 22)
      .press("?PlaceField")
      .expect("?Selected", "PRPL:YTDLocalTax")
      .type("?Picture", "@n12.2")
      .type("?CtlX", "3000")
      .pick("?Band", "GroupHeader1")
      .press("?AddText")
      .type("?Text", "LOCALITY")
      .choose("?Fields", 89)
      .press("?PlaceField")
      .expect("?Selected", "PRLO:LocalName")
      .type("?CtlX", "1200")
      .pick("?Band", "GroupFooter1")
      .press("?AddText")
      .type("?Text", "TOTAL")
      .choose("?Fields", 22)
      .press("?PlaceTotal")
      .type("?Picture", "@n12.2")
      .type("?CtlX", "3000")
      .press("?Save")
      .press("?Close");
  s.run([&] {
    FRB::REPORTSEARCHPATH = kForms;
    FRB::REPORTFILENAME = "local.rpt";
    FRB::REPORTEDITACTION = 1;
    cvnpr::PrintLocalEarningsFM();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(FRB::REPORTEDITACTION, 0);
  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::loadLayoutFile(forms + "/local.rpt", t, err)) << err;
  EXPECT_EQ(t.reportType, "PrintLocalEarningsFM");
  ASSERT_EQ(t.breaks.size(), 1u);
  EXPECT_EQ(t.breaks[0].by, "PRPL:LocalityID");
  // filtered to the year by hand, as a user would in the file
  t.filter = "PRPL:EarningsYear = " + std::to_string(cvnpr::kDemoYear);
  t.order = "PRPL:LocalityID, PRPL:EmployeeID";
  ASSERT_TRUE(report::saveLayoutFile(forms + "/local.rpt", t, err)) << err;

  std::vector<std::string> shown;
  const std::string text = print(cvnpr::PrintLocalEarningsFM, "local.rpt", nullptr, &shown);
  EXPECT_TRUE(shown.empty()) << shown.front();
  // One group a locality: the residents' rate and the non-residents' (on the Louisville jobs' lines);
  // their totals add up to the year's local tax.
  const std::regex group("LOCALITY +(Louisville Metro[^\n]*)\n[^]*?TOTAL +([0-9,.]+)");
  std::vector<std::string> names;
  rt::Decimal totals;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), group); it != std::sregex_iterator(); ++it) {
    names.push_back(rt::trim((*it)[1].str()));
    std::string amount = (*it)[2].str();
    std::erase(amount, ',');
    rt::Decimal value;
    ASSERT_TRUE(rt::Decimal::parse(amount, value)) << amount;
    totals += value;
  }
  // (the name as wide as the layout's field)
  EXPECT_EQ(names, (std::vector<std::string>{"Louisville Metro", "Louisville Metro Non"})) << text;
  EXPECT_EQ(rt::trim(layoutMoney(totals)), rt::trim(layoutMoney(all))) << text;
}

// A layout made for another report's data in the design window, with the mouse as a person would
// (on the window model and on the Qt widgets): started from the local report, the federal fields
// chosen as its data source, a field placed that the local report does not offer (so going back
// asks first), saved; the local report refuses to print it, naming the file and both reports, and
// the federal report prints its figures, equal to the year's transactions.
class DesignedSourceModes : public DesignedDemo, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(DesignedSourceModes, ALayoutMadeForAnotherReportsDataPrintsThereOnly) {
  std::map<int, rt::Decimal> gross;
  ASSERT_TRUE(company_->open("PRTRANS"));
  db::set(PRTR.file());
  while (db::next(PRTR.file()))
    if (!PRTR.Voided && PRTR.Paid == 1 && yearOf(long(PRTR.CheckDate)) == cvnpr::kDemoYear)
      gross[PRTR.EmployeeID] += PRTR.GrossPay.value();
  ASSERT_GT(gross.size(), 5u);
  std::filesystem::remove(forms + "/source.rpt");
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_designer_source.png").string();
  ui::Script s(GetParam());
  auto on = s.on("ReportDesigner");
  on.type("?ReportName", "Federal gross")
      .check("?PageAfter", false)
      .type("?BandHeight", "250")
      .expect("?Source", "Local Earnings")
      .choose("?Fields", 1)
      .press("?PlaceField")
      .expect("?Selected", "PRPL:EmployeeID")
      .press("?Delete")
      .pick("?Source", "Federal Earnings")
      .choose("?Fields", 1)
      .press("?PlaceField")
      .expect("?Selected", "PRP:EmployeeID")
      .choose("?Fields", 41)
      .press("?PlaceField")
      .expect("?Selected", "PRP:YTDFedGross")
      .type("?Picture", "@n12.2")
      .type("?CtlX", "3000")
      .pick("?Source", "Local Earnings");
  s.answer("Data Source", "&No");
  on = s.on("ReportDesigner");
  on.expect("?Source", "Federal Earnings");
  if (GetParam() == ui::Script::Mode::Qt) on.snapshot(png);
  on.press("?Save").press("?Close");
  s.run([&] {
    FRB::REPORTSEARCHPATH = kForms;
    FRB::REPORTFILENAME = "source.rpt";
    FRB::REPORTEDITACTION = 1;
    cvnpr::PrintLocalEarningsFM();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_THAT(s.messages()[0].text, HasSubstr("uses the field PRP:EmployeeID, which Local Earnings does not offer"));
  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::loadLayoutFile(forms + "/source.rpt", t, err)) << err;
  EXPECT_EQ(t.reportType, "PrintFedEarningsFM");
  ASSERT_EQ(t.controls.size(), 2u);
  t.filter = "PRP:EarningsYear = " + std::to_string(cvnpr::kDemoYear);  // by hand, as a user would in the file
  ASSERT_TRUE(report::saveLayoutFile(forms + "/source.rpt", t, err)) << err;

  int response = 0;
  std::vector<std::string> shown;
  EXPECT_EQ(print(cvnpr::PrintLocalEarningsFM, "source.rpt", &response, &shown), "");
  EXPECT_EQ(response, 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], formsShown + "/source.rpt File contain report of type \"PrintFedEarningsFM\". Required report type: "
                      "\"PrintLocalEarningsFM\"!");
  shown.clear();
  const std::string text = print(cvnpr::PrintFedEarningsFM, "source.rpt", &response, &shown);
  EXPECT_EQ(response, 1);
  EXPECT_TRUE(shown.empty()) << shown.front();
  for (const auto& [id, sum] : gross)
    EXPECT_TRUE(std::regex_search(text, std::regex("\\b" + std::to_string(id) + " +" + rt::trim(layoutMoney(sum)) + "\\b")))
        << id << " " << layoutMoney(sum) << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Modes, DesignedSourceModes, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

// The row of a bound name in the design window's field list for a report's data.
long fieldRow(const dz::DesignedMember& m, const std::string& name) {
  std::vector<report::LevelItem> items;
  EXPECT_TRUE(report::parseLevelString(dz::levelString(m), items));
  long row = 0;
  for (const report::LevelItem& it : items)
    if (it.level == 5) {
      ++row;
      if (it.name == name) return row;
    }
  ADD_FAILURE() << name;
  return 0;
}

// The other dictionaries, each chosen as the data source of a layout made in the design window (all
// from the employee list's call), saved, read back and printed by its own report; the figures are
// checked against the tables.
TEST_F(DesignedDemo, ALayoutForEachDictionaryIsMadeInTheWindowAndPrintsItsFigures) {
  ASSERT_TRUE(company_->open("PRTRANS"));
  ASSERT_TRUE(company_->open("PRDETAIL"));
  ASSERT_TRUE(company_->open("PREMP"));
  std::map<std::string, rt::Decimal> stateTax;  // "employee state"
  db::set(PRTR.file());
  while (db::next(PRTR.file()))
    if (!PRTR.Voided && PRTR.Paid == 1 && yearOf(long(PRTR.CheckDate)) == cvnpr::kDemoYear)
      stateTax[std::to_string(PRTR.EmployeeID) + " " + PRTR.TaxState.clip()] += PRTR.State.value();
  db::set(PRTR.file());
  ASSERT_TRUE(db::next(PRTR.file()));
  const long trans = PRTR.TransID;
  rt::Decimal lines;
  db::set(PRDET.file());
  while (db::next(PRDET.file()))
    if (long(PRDET.TransID) == trans) lines += PRDET.Amount.value();
  std::vector<std::string> employees;  // "id last name"
  db::set(PRE.file());
  while (db::next(PRE.file())) employees.push_back(std::to_string(PRE.EmployeeID) + " +" + PRE.LastName.clip());

  const struct Case {
    const char* source;
    const dz::DesignedMember& m;
    void (*procedure)();
    std::vector<std::string> fields;  // placed on the detail band, left to right
    std::string breakBy, total;       // a group by this field, its footer totalling that one
    std::string filter, order;        // given in the file by hand
    std::vector<std::string> lines;   // expected in the printed text, in order
  } cases[] = {
      {"Employee List", dz::employeeListMember(), cvnpr::PrintEmployeeListFM, {"PRE:EmployeeID", "PRE:LastName"}, "", "",
       "", "PRE:EmployeeID", employees},
      {"State Earnings", dz::stateEarningsMember(), cvnpr::PrintStateEarningsFM,
       {"PRPS:EmployeeID", "PRPS:StateID", "PRPS:YTDStateTax"}, "", "",
       "PRPS:EarningsYear = " + std::to_string(cvnpr::kDemoYear), "PRPS:EmployeeID, PRPS:StateID", [&] {
         std::map<int, std::string> byId;  // in the order's order
         for (const auto& [key, tax] : stateTax)
           byId[std::stoi(key)] += "|" + key.substr(key.find(' ') + 1) + " +" + rt::trim(layoutMoney(tax));
         std::vector<std::string> v;
         for (const auto& [id, rest] : byId)
           for (std::size_t at = 1; at < rest.size();) {
             const std::size_t bar = rest.find('|', at);
             v.push_back(std::to_string(id) + " +" + rest.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
             at = bar == std::string::npos ? rest.size() : bar + 1;
           }
         return v;
       }()},
      {"Earnings Detail", dz::earningsDetailMember(), cvnpr::PrintEarningsDetailFM, {"PRDET:Amount"}, "PRTR:TransID",
       "PRDET:Amount", "PRTR:TransID = " + std::to_string(trans), "",
       {"TOTAL +" + std::to_string(trans) + " +" + rt::trim(layoutMoney(lines))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string file = std::string(c.m.reportType) + ".rpt";
    std::filesystem::remove(forms + "/" + file);
    ui::Script s;
    auto on = s.on("ReportDesigner");
    on.type("?ReportName", c.source).check("?PageAfter", false).type("?BandHeight", "250").pick("?Source", c.source);
    if (!c.breakBy.empty()) {
      on.choose("?Fields", fieldRow(c.m, c.breakBy)).pick("?NewBand", "Group Break").press("?AddBand");
    }
    long x = 0;
    for (const std::string& f : c.fields) {
      on.choose("?Fields", fieldRow(c.m, f)).press("?PlaceField").expect("?Selected", f).type("?CtlX", std::to_string(x));
      x += 1500;
    }
    if (!c.total.empty()) {
      on.pick("?Band", "GroupFooter1").press("?AddText").type("?Text", "TOTAL");
      on.choose("?Fields", fieldRow(c.m, c.breakBy)).press("?PlaceField").type("?CtlX", "1500");
      on.choose("?Fields", fieldRow(c.m, c.total)).press("?PlaceTotal").type("?Picture", "@n12.2").type("?CtlX", "3000");
    }
    on.press("?Save").press("?Close");
    s.run([&] {
      FRB::REPORTSEARCHPATH = kForms;
      FRB::REPORTFILENAME = file;
      FRB::REPORTEDITACTION = 1;
      cvnpr::PrintEmployeeListFM();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    report::ReportTemplate t;
    std::string err;
    ASSERT_TRUE(report::loadLayoutFile(forms + "/" + file, t, err)) << err;
    EXPECT_EQ(t.reportType, c.m.reportType);
    t.filter = c.filter;
    t.order = c.order;
    ASSERT_TRUE(report::saveLayoutFile(forms + "/" + file, t, err)) << err;
    std::vector<std::string> shown;
    const std::string text = print(c.procedure, file, nullptr, &shown);
    EXPECT_TRUE(shown.empty()) << shown.front();
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      std::smatch m;
      const std::string rest = text.substr(at);
      ASSERT_TRUE(std::regex_search(rest, m, std::regex("\\b" + line + "\\b"))) << line << " after " << at << "\n" << text;
      at += m.position(0) + m.length(0);
    }
  }
}

// The earnings detail: one row per detail line of the paycheck, each with the paycheck's and the
// employee's fields; the lines' amounts add up to the paycheck's gross pay.
TEST_F(DesignedDemo, EarningsDetailPrintsEachLineOfThePaycheck) {
  ASSERT_TRUE(company_->open("PRTRANS"));
  ASSERT_TRUE(company_->open("PRDETAIL"));
  ASSERT_TRUE(company_->open("PREMP"));
  db::set(PRTR.file());
  ASSERT_TRUE(db::next(PRTR.file()));
  const long trans = PRTR.TransID;
  const std::uint16_t employee = PRTR.EmployeeID;
  std::vector<std::string> amounts;
  rt::Decimal sum;
  db::set(PRDET.file());
  while (db::next(PRDET.file()))
    if (long(PRDET.TransID) == trans) {
      amounts.push_back(rt::trim(layoutMoney(PRDET.Amount.value())));
      sum += PRDET.Amount.value();
    }
  ASSERT_GE(amounts.size(), 1u);
  PRE.EmployeeID = employee;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  const std::string last = PRE.LastName.clip();
  layout("detail.rpt", head("PrintEarningsDetailFM", " filter(\"PRTR:TransID = " + std::to_string(trans) + "\")") +
                           "  footer at(500,10600,7500,200)\n"
                           "    text \"TOTAL\" at(0,0,800,200)\n"
                           "    string @n12.2 sum(PRDET:Amount) reset(page) at(2700,0,1500,200) right\n"
                           "  detail D at(,,7500,200)\n"
                           "    text \"LINE\" at(0,0,500,200)\n"
                           "    string @s20 use(?PRE:LastName) at(600,0,2000,200)\n"
                           "    string @n12.2 use(?PRDET:Amount) at(2700,0,1500,200) right\n"
                           "end\n");
  const std::string text = print(cvnpr::PrintEarningsDetailFM, "detail.rpt");
  std::vector<std::string> printed;
  std::string total;
  const std::regex line("LINE +" + last + " +([-0-9,.]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    printed.push_back((*it)[1].str());
  std::smatch m;
  if (std::regex_search(text, m, std::regex("TOTAL +([-0-9,.]+)"))) total = m[1].str();
  std::sort(amounts.begin(), amounts.end());
  std::sort(printed.begin(), printed.end());
  EXPECT_EQ(printed, amounts) << text;
  EXPECT_EQ(total, rt::trim(layoutMoney(sum)));
}

// Each call uses up the design request; a design request while a design window is open anywhere
// does nothing; the folder and the file name are joined with one backslash.
TEST_F(DesignedDemo, TheDesignRequestIsUsedUpAndOneDesignWindowOpensAtATime) {
  layout("fed.rpt", head("PrintFedEarningsFM", " filter(\"PRP:EmployeeID = 1\")") +
                        "  detail D at(,,7500,200)\n    string @n_5 use(?PRP:EmployeeID) at(0,0,700,200)\nend\n");
  FRB::DESKTOPTHREAD = 99;  // a design window open on another thread
  ui::Script s;
  int response = -1;
  s.run([&] {
    FRB::REPORTSEARCHPATH = std::string(kForms) + "\\";
    FRB::REPORTFILENAME = "fed.rpt";
    FRB::REPORTEDITACTION = 1;
    cvnpr::PrintFedEarningsFM();
    response = GLOBALRESPONSE;
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(response, 2);
  EXPECT_EQ(FRB::DESKTOPTHREAD, 99);
  EXPECT_EQ(FRB::REPORTEDITACTION, 0);
  FRB::DESKTOPTHREAD = 0;
  // the next call prints, the folder's own backslash kept single
  ui::Script p;
  p.on("PRINTPREVIEW").press("?Print");
  p.run([&] {
    FRB::REPORTSEARCHPATH = std::string(kForms) + "\\";
    FRB::REPORTFILENAME = "fed.rpt";
    cvnpr::PrintFedEarningsFM();
    response = GLOBALRESPONSE;
  });
  ASSERT_TRUE(p.ok()) << p.failure();
  EXPECT_EQ(response, 1);
}

// A user without the right to see pay amounts gets nothing, in either run.
TEST_F(DesignedDemo, AUserWithoutPayRightsIsRefused) {
  layout("fed.rpt", head("PrintFedEarningsFM", "") + "  detail D at(,,7500,200)\nend\n");
  USERID = "NOBODY";
  for (int action : {0, 1}) {
    ui::Script s;
    int response = -1;
    s.run([&] {
      FRB::REPORTSEARCHPATH = kForms;
      FRB::REPORTFILENAME = "fed.rpt";
      FRB::REPORTEDITACTION = action;
      cvnpr::PrintFedEarningsFM();
      response = GLOBALRESPONSE;
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_NE(response, 1) << action;
    EXPECT_EQ(FRB::REPORTEDITACTION, 0);
    ASSERT_EQ(s.messages().size(), 1u) << action;
    EXPECT_EQ(s.messages()[0].caption, "Access Denied");
  }
  USERID = "ABC";
}

// The layouts the demonstration company ships: each prints over the year without a message, its
// report's progress window showing every row read when the pages are done.
TEST_F(DesignedDemo, EachShippedLayoutPrints) {
  std::string error;
  ASSERT_TRUE(cvnpr::InstallDemoLayouts(forms + "/shipped", error)) << error;
  for (const cvnpr::DemoLayout& l : cvnpr::DemoLayouts()) {
    std::smatch type;
    ASSERT_TRUE(std::regex_search(l.text, type, std::regex("type\\(\"(\\w+)\"\\)")));
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Print");
    s.on(type[1].str()).expect("?ProgressText", "100% Completed");
    int response = -1;
    s.run([&] {
      FRB::REPORTSEARCHPATH = std::string(kForms) + "/shipped";
      FRB::REPORTFILENAME = l.file;
      l.procedure();
      response = GLOBALRESPONSE;
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u) << l.file;
    EXPECT_EQ(response, 1) << l.file;
    EXPECT_TRUE(s.messages().empty()) << l.file << ": " << s.messages().front().text;
    std::string text;
    for (const auto& e : std::filesystem::directory_iterator(spool)) text += pdftest::text(e.path().string());
    EXPECT_THAT(text, HasSubstr(COMPANYNAME.clip())) << l.file;
    testfx::RemoveTestFolder(spool);
    std::filesystem::create_directories(spool);
  }
}

// Long folders, as a clerk's machine has them. The designer's globals keep 128 characters of the
// layout's folder and 80 of its name, and neither is cut: the shipped layouts print from a company
// folder of 160 characters (their folder named relative to it), a new layout is offered to be saved in
// the company's whole "Reports" folder, and a folder outside the company or a name the globals cannot
// keep is refused where it is chosen, with its length and the width kept. (Cut, the company's layouts
// were "not found" from a folder of 116 characters or more.)
TEST_F(DesignedDemo, LayoutsOfACompanyFolderOfAnyLengthPrintAndNamesTooLongAreRefused) {
  testfx::LongFolder company(160), elsewhere(140);
  ASSERT_TRUE(company.ok() && elsewhere.ok());
  DATAPATH = company.path();
  cvnpr::UseReportKit();   // the smoke run's pages go to a PDF through the report kit
  const std::string reports = company.path() + "/Reports";
  for (std::size_t i = 0; i < cvnpr::DemoLayouts().size(); ++i) {
    SCOPED_TRACE(cvnpr::DemoLayouts()[i].file);
    const std::string pdf = company.path() + "/layout " + std::to_string(i) + ".pdf";
    ui::Script s;
    int response = -1;
    std::string error;
    s.run([&] {
      const std::function<void()> print = cvnpr::SmokeDesignedLayout(i, pdf, error);
      if (!print) return;
      print();
      response = GLOBALRESPONSE;
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(error, "");
    EXPECT_TRUE(s.messages().empty()) << s.messages().front().text;
    EXPECT_EQ(response, 1);
    EXPECT_THAT(pdftest::text(pdf), HasSubstr(COMPANYNAME.clip()));
  }
  EXPECT_EQ(FRB::REPORTSEARCHPATH.clip(), "Reports");

  // a new layout of the company is offered to be saved in its whole "Reports" folder
  {
    ui::Script s;
    s.on("ReportDesigner").press("?SaveAs").cancelDialog().press("?Close");
    bool pointed = false;
    s.run([&] {
      pointed = cvnpr::PointDesignerAt(reports, "");
      FRB::REPORTEDITACTION = 1;
      cvnpr::PrintFedEarningsFM();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(pointed);
    bool offered = false;
    for (const std::string& line : s.transcript())
      offered = offered || line.find("file dialog \"Save Layout As\" offering \"" + company.path() + "/Reports/New report.rpt\"") == 0;
    EXPECT_TRUE(offered) << ::testing::PrintToString(s.transcript());
  }

  const std::string longName = std::string(81, 'n') + ".rpt";
  struct Case {
    std::string folder, name;
    std::string kept;   // the globals' folder afterwards; "" refused
    std::string said;
  } cases[] = {
      {reports, "Federal Earnings.rpt", "Reports", ""},
      {company.path(), "Federal Earnings.rpt", ".", ""},
      {elsewhere.path(), "Federal Earnings.rpt", "",
       "The folder " + elsewhere.path() + " is " + std::to_string(elsewhere.path().size()) +
           " characters long, and the report designer keeps at most 128 characters of its folder.|Choose a folder with "
           "a shorter path."},
      {reports, longName, "",
       "The file name " + longName + " is 85 characters long, and the report designer keeps at most 80 characters of its "
       "file name.|Choose a file name with a shorter path."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " | " + c.name);
    FRB::REPORTSEARCHPATH = "before";
    FRB::REPORTFILENAME = "before.rpt";
    ui::Script s;
    bool pointed = false;
    s.run([&] { pointed = cvnpr::PointDesignerAt(c.folder + "/" + c.name); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(pointed, c.said.empty());
    EXPECT_EQ(FRB::REPORTSEARCHPATH.clip(), c.said.empty() ? c.kept : "before");
    EXPECT_EQ(FRB::REPORTFILENAME.clip(), c.said.empty() ? c.name : "before.rpt");
    if (c.said.empty()) {
      EXPECT_TRUE(s.messages().empty());
      EXPECT_EQ(rt::nativePath(cvnpr::DesignerLayoutFile()), c.folder + "/" + c.name);
    } else {
      ASSERT_EQ(s.messages().size(), 1u);
      EXPECT_EQ(s.messages()[0].text, c.said);
      EXPECT_EQ(s.messages()[0].caption, "Report Layout");
    }
  }
}

}  // namespace
