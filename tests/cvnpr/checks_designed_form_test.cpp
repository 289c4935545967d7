// The user-designed check form: its level string, a form laid out in the design window by script
// (headless and on the Qt widgets), saved, read back and printed; the print run's filter, order,
// preview and page footers; and the layouts it refuses.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/designed_check.h"
#include "cvnpr/checks/paycheck_run.h"
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/rt/expr.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/cvnpr/pdf_test_util.h"
#include "tests/fixtures/long_folder.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
using Mode = ui::Script::Mode;

class DesignedCheckTest : public BatchFixture {
 public:
  std::string spool, forms;   // forms: the folder of the test's layouts, in the company's folder
  std::string formsShown;      // that folder as the designer names it: the company's, "\", "forms"
  static constexpr const char* kForms = "forms";   // the designer's globals' folder, relative to the company's

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
    ASSERT_TRUE(co.open(PRCP.file()));
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    spool = co.folder() + "/spool";
    forms = co.folder() + "/forms";
    formsShown = co.folder() + "/forms";
    std::filesystem::create_directories(spool);
    std::filesystem::create_directories(forms);
    report::PrinterSetup ps;
    ps.spoolFolder = spool;
    report::setPrinterSetup(ps);
    report::setPrinterCopies(1);
    FRB::DESKTOPTHREAD = 0;
    db::empty(PRCP.file());
    addRow(8, "1002", "250.50");
    addRow(7, "1001", "1234.56");
    addRow(9, "1003", "75.00");
  }
  void TearDown() override {
    report::setPrinterSetup({});
    BatchFixture::TearDown();
  }

  void addRow(std::uint16_t employee, const char* number, const char* net) {
    db::clear(PRCP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRCP.KEYRECORDID));
    PRCP.EmployeeID = employee;
    PRCP.CheckNumber = number;
    PRCP.Type = "P";
    PRCP.FullName = std::string("Payee ") + number;
    rt::Decimal d;
    ASSERT_TRUE(rt::Decimal::parse(net, d));
    PRCP.NetPayWTD = d;
    ASSERT_TRUE(db::add(PRCP.file()));
  }

  std::string layout(const std::string& name, const std::string& text) {
    std::ofstream(forms + "/" + name, std::ios::binary) << text;
    return name;
  }

  std::vector<std::string> spooled() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(spool)) out.push_back(e.path().string());
    return out;
  }

  // Prints (or designs) the form named, with the script's steps; answers GLOBALRESPONSE.
  int run(ui::Script& s, const std::string& path, const std::string& name, int action = 0) {
    int response = -1, actionAfter = -1;
    s.run([&] {
      FRB::REPORTSEARCHPATH = path;
      FRB::REPORTFILENAME = name;
      FRB::REPORTEDITACTION = action;
      cvnpr::PrintPRCheckFM();
      response = GLOBALRESPONSE;
      actionAfter = FRB::REPORTEDITACTION;
    });
    EXPECT_EQ(actionAfter, 0);
    return response;
  }
};

TEST_F(DesignedCheckTest, TheLevelStringDescribesEveryBoundName) {
  const std::string& s = cvnpr::CheckFormLevelString();
  EXPECT_EQ(s.size(), 10673u);
  EXPECT_EQ(s.rfind("@ProcessedFiles|1|0|PrintPRCheckFM||'PRCPrint'|2|-1|PRCPrint||User ID|5|2|PRCP:UserID|@s3|", 0), 0u);
  std::vector<report::LevelItem> items;
  ASSERT_TRUE(report::parseLevelString(s, items));
  ASSERT_EQ(items.size(), 272u);
  int prcp = 0, pre = 0, others = 0, nonTaxable = 0;
  for (const auto& it : items) {
    if (it.level != 5) continue;
    const bool employee = it.name.rfind("PRE:", 0) == 0;
    if (it.name.rfind("PRCP:", 0) == 0) ++prcp;
    else if (employee) ++pre;
    else ++others;
    EXPECT_EQ(it.link, employee ? 3 : 2) << it.name;
    if (it.caption == "Non Taxable WTD") ++nonTaxable;
  }
  EXPECT_EQ(prcp, 192);
  EXPECT_EQ(pre, 66);
  EXPECT_EQ(others, 9);
  EXPECT_EQ(nonTaxable, 3);
  EXPECT_EQ(items[194].caption, "'PREmp'");
  EXPECT_EQ(items[194].link, -2);
  EXPECT_EQ(items[261].caption, "@Others");
  EXPECT_EQ(items[262].caption, "@Data");
  EXPECT_EQ(items[262].name, " ");
  EXPECT_THAT(s, HasSubstr("|ABAR outing|5|2|PRCP:ABARouting|@s20|"));
  EXPECT_THAT(s, HasSubstr("|Social Securiy #|5|3|PRE:SSN|@p###-##-####p|"));
  EXPECT_THAT(s, HasSubstr("|YTDP en Dollars|5|3|PRE:YTDPenDollars|@n-21.2|"));
  EXPECT_EQ(s.substr(s.size() - 56), "|User-supplied Check Stub Message|5|2|UserMessage|@s250|");
  // every name resolves to a live field or value once bound
  rt::BindScope scope;
  cvnpr::BindCheckFormFields();
  for (const auto& it : items) {
    if (it.level == 5) {
      EXPECT_TRUE(rt::lookupName(it.name).valid()) << it.name;
    }
  }
}

class DesignedCheckModes : public DesignedCheckTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(DesignedCheckModes, AFormLaidOutInTheDesignWindowIsSavedReadBackAndPrinted) {
  // the canvas in pixels: a page-wide view of 8 inches (a quarter-inch margin each side of the
  // 7.5-inch band); the detail band's body starts 0.345 inch down
  auto model = ui::loadWindow("platform$designer", "DESIGNER$WINDOW");
  const double vw = model->toPixelsX(model->at("?Canvas").width);
  auto px = [&](int th) { return static_cast<int>(std::lround(th * vw / 8000.0)); };
  auto th = [&](int p) { return static_cast<int>(std::lround(p * 8000.0 / vw)); };
  auto snap = [](int v) { return static_cast<int>(std::lround(v / 10.0)) * 10; };
  const int left = 250, top = 345;
  // the check number, placed at the band's corner (0.9 x 0.17 inch), dragged to about (2, 1) inches
  const int x1 = px(left + 450), y1 = px(top + 85), x2 = px(left + 450 + 2000), y2 = px(top + 85 + 1000);
  const int nx = snap(th(x2) - th(x1)), ny = snap(th(y2) - th(y1));
  // then its corner handle dragged 0.6 inch right and 0.08 down
  const int hx = px(left + nx + 900), hy = px(top + ny + 170);
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_report_designer.png").string();

  ui::Script s(GetParam());
  s.on("ReportDesigner")
      .type("?ReportName", "Payroll check")
      .choose("?Fields", 2)
      .press("?PlaceField")
      .expect("?Selected", "PRCP:CheckNumber")
      .mouseDrag("?Canvas", x1, y1, x2, y2)
      .mouseDrag("?Canvas", hx, hy, hx + px(600), hy + px(80))
      .press("?Font");
  s.font(ui::FontChoice{"Courier New", 12, 0, 700});
  auto on = s.on("ReportDesigner");
  on.choose("?Fields", 32)
      .press("?PlaceField")
      .expect("?Selected", "PRCP:NetPayWTD")
      .type("?Picture", "@n$12.2")
      .type("?CtlX", "5000")
      .type("?CtlY", "1000")
      .press("?AddText")
      .type("?Text", "PAY")
      .type("?CtlX", "3500")
      .type("?CtlY", "1000")
      .click("?Canvas", px(left + 5000 + 50), px(top + 1000 + 50))  // the amount chosen again by a click
      .expect("?Selected", "PRCP:NetPayWTD");
  if (GetParam() == Mode::Qt) on.snapshot(png);
  on.press("?Save").press("?Close");
  EXPECT_EQ(run(s, kForms, "check.rpt", 1), 1);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(FRB::DESKTOPTHREAD, 0);

  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::loadLayoutFile(forms + "/check.rpt", t, err)) << err;
  EXPECT_EQ(t.reportType, "PrintPRCheckFM");
  EXPECT_EQ(t.title, "Payroll check");
  ASSERT_EQ(t.bands.size(), 1u);
  EXPECT_TRUE(t.bands[0].pageAfter);
  ASSERT_EQ(t.controls.size(), 3u);
  const report::Control &number = t.controls[0], &net = t.controls[1], &pay = t.controls[2];
  EXPECT_EQ(number.use, "PRCP:CheckNumber");
  EXPECT_NEAR(number.at.x, 2000, 10);
  EXPECT_NEAR(number.at.y, 1000, 10);
  EXPECT_NEAR(number.at.w, 1500, 20);
  EXPECT_NEAR(number.at.h, 250, 20);
  EXPECT_TRUE(number.fontSet);
  EXPECT_EQ(number.font.face, "Courier New");
  EXPECT_EQ(number.font.size10, 120);
  EXPECT_EQ(number.font.style, report::kBold);
  EXPECT_EQ(net.use, "PRCP:NetPayWTD");
  EXPECT_EQ(net.picture, "@n$12.2");
  EXPECT_EQ(net.at.x, 5000);
  EXPECT_EQ(net.at.y, 1000);
  EXPECT_EQ(pay.kind, report::ControlKind::Text);
  EXPECT_EQ(pay.text, "PAY");
  EXPECT_EQ(pay.at.x, 3500);

  // printed: one page per row, in the rows' order, on the printer (here its spool folder as PDF)
  ui::Script p;
  EXPECT_EQ(run(p, kForms, "check.rpt"), 1);
  ASSERT_TRUE(p.ok()) << p.failure();
  const auto files = spooled();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_THAT(pdftest::info(files[0]), HasSubstr("Pages:           3"));
  const std::string text = pdftest::text(files[0]);
  const auto a = text.find("1002"), b = text.find("1001"), c = text.find("1003");
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_THAT(text, HasSubstr("$1,234.56"));
  EXPECT_THAT(text, HasSubstr("PAY"));
}

INSTANTIATE_TEST_SUITE_P(Modes, DesignedCheckModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

const char* const kFormHead = "report Layout paper(8500,11000) at(500,500,7500,10000) font(\"Arial\",10) title(\"Check\") type(\"PrintPRCheckFM\")";

TEST_F(DesignedCheckTest, TheLayoutsFilterAndOrderChooseTheRowsAndFootersShowTheLastRowOfTheirPage) {
  // "=" evaluates the rest for the filter; two rows a page; the footer shows the page's last row
  layout("sel.rpt", std::string(kFormHead) + " filter(\"='PRCP:EmployeeID <> ' & 8\") order(\"-PRCP:CheckNumber\")\n" +
                        "  footer at(500,10600,7500,200)\n"
                        "    string use(?PRCP:CheckNumber) name(Foot) at(0,0,2000,200)\n"
                        "  detail Detail at(,,7500,4500)\n"
                        "    string use(?PRCP:CheckNumber) at(0,0,2000,200)\n"
                        "    string use(?PRE:LastName) at(2000,0,2000,200)\n"
                        "end\n");
  ui::Script s;
  EXPECT_EQ(run(s, kForms, "sel.rpt"), 1);
  ASSERT_TRUE(s.ok()) << s.failure();
  const auto files = spooled();
  ASSERT_EQ(files.size(), 1u);
  const std::string text = pdftest::text(files[0]);
  EXPECT_THAT(text, Not(HasSubstr("1002")));
  // page 1: 1003 (Adams), 1001 (Smith), footer 1001; the footer of a page shows its own last row
  const auto page1 = text.substr(0, text.find('\f'));
  EXPECT_THAT(page1, HasSubstr("1003"));
  EXPECT_THAT(page1, HasSubstr("Adams"));
  EXPECT_THAT(page1, HasSubstr("Smith"));
  EXPECT_LT(page1.find("1003"), page1.find("1001"));
  EXPECT_NE(page1.find("1001"), page1.rfind("1001"));  // the row and the footer
}

TEST_F(DesignedCheckTest, APageFooterShowsThePreviousRowWhenTheNextRowStartsANewPage) {
  layout("foot.rpt", std::string(kFormHead) + "\n" +
                         "  footer at(500,10600,7500,200)\n"
                         "    text \"LAST\" at(0,0,800,200)\n"
                         "    string use(?PRCP:CheckNumber) at(800,0,2000,200)\n"
                         "  detail Detail at(,,7500,4500)\n"
                         "    string use(?PRCP:CheckNumber) at(0,0,2000,200)\n"
                         "end\n");
  ui::Script s;
  EXPECT_EQ(run(s, kForms, "foot.rpt"), 1);
  ASSERT_TRUE(s.ok()) << s.failure();
  const auto files = spooled();
  ASSERT_EQ(files.size(), 1u);
  const std::string text = pdftest::text(files[0]);
  // rows 1002, 1001 on page 1 (its footer 1001, not 1003 that opened page 2), 1003 on page 2
  EXPECT_THAT(text.substr(0, text.find('\f')), ContainsRegex("LAST +1001"));
  EXPECT_THAT(text.substr(text.find('\f')), ContainsRegex("LAST +1003"));
}

TEST_F(DesignedCheckTest, PreviewPrintsWithTheLayoutsCopiesAndKeepsThePrintersCount) {
  layout("two.rpt", std::string(kFormHead) + " copies(2)\n  detail Detail at(,,7500,10000) pageafter\n"
                                              "    string use(?PRCP:CheckNumber) at(0,0,2000,200)\nend\n");
  PREVIEWPOSTINGREPORTS = 1;
  GLO.PREVIEWZOOM = 1;
  ui::Script s;
  s.on("PRINTPREVIEW").expect("?Zoom", "Page Width").expect("?PageOf", "Page 1 of 3").press("?Print");
  EXPECT_EQ(run(s, kForms, "two.rpt"), 1);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(report::printerCopies(), 1);
  const auto files = spooled();
  ASSERT_EQ(files.size(), 1u);
  // three pages, twice
  EXPECT_THAT(pdftest::info(files[0]), HasSubstr("Pages:           6"));

  // closed without printing: nothing goes to the printer; the preview opens at the zoom asked for
  std::filesystem::remove(files[0]);
  for (const auto& [zoom, shown] : {std::pair{2, "Whole Page"}, std::pair{0, "100%"}, std::pair{3, "100%"}}) {
    GLO.PREVIEWZOOM = static_cast<std::uint8_t>(zoom);
    ui::Script c;
    c.on("PRINTPREVIEW").expect("?Zoom", shown).close();
    EXPECT_EQ(run(c, kForms, "two.rpt"), 1);
    ASSERT_TRUE(c.ok()) << c.failure();
  }
  EXPECT_TRUE(spooled().empty());

  // a printer that cannot take the pages (its folder cannot be made): said, and the run answers 2
  report::PrinterSetup bad;
  bad.spoolFolder = forms + "/two.rpt/spool";
  report::setPrinterSetup(bad);
  ui::Script f;
  f.on("PRINTPREVIEW").press("?Print");
  EXPECT_EQ(run(f, kForms, "two.rpt"), 2);
  ASSERT_TRUE(f.ok()) << f.failure();
  EXPECT_TRUE(f.shown("two.rpt/spool cannot be made"));
}

TEST_F(DesignedCheckTest, LayoutsThatCannotPrintShowWhyAndPrintNothing) {
  layout("other.rpt", "report Layout type(\"PrintPREmployees\")\n  detail D at(,,100,100)\nend\n");
  layout("damaged.rpt", "report Layout type(\"PrintPRCheckFM\")\n  detail D at(,,100,100)\n    frame\nend\n");
  layout("none.rpt", std::string(kFormHead) + " filter(\"PRCP:EmployeeID = 99\")\n  detail D at(,,7500,200)\nend\n");
  layout("badfilter.rpt", std::string(kFormHead) + " filter(\"=NoSuchName\")\n  detail D at(,,7500,200)\nend\n");
  struct Case {
    std::string path, name;
    std::vector<std::string> messages;
    bool beep = false;
  } cases[] = {
      {kForms, "missing.rpt", {"Layout file not found: " + formsShown + "/missing.rpt"}},
      {std::string(kForms) + "\\", "missing.rpt", {"Layout file not found: " + formsShown + "\\missing.rpt"}},
      {"", "missing.rpt", {"Layout file not found: missing.rpt"}},
      {kForms, "", {"Layout file not found: "}},
      {kForms, "damaged.rpt", {"damaged.rpt is damaged: line 3: unknown kind 'frame'"}},
      {kForms, "other.rpt",
       {formsShown + "/other.rpt File contain report of type \"PrintPREmployees\". Required report type: \"PrintPRCheckFM\"!"},
       true},
      {kForms, "none.rpt", {"Check\r\n\r\nNo records found!"}},
      {kForms, "badfilter.rpt", {":|", "Check\r\n\r\nNo records found!"}},
  };
  for (const Case& c : cases) {
    ui::Script s;
    EXPECT_EQ(run(s, c.path, c.name), 2) << c.name;
    ASSERT_TRUE(s.ok()) << s.failure();
    const auto shown = s.messages();
    ASSERT_EQ(shown.size(), c.messages.size()) << c.path << " " << c.name;
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_THAT(shown[i].text, HasSubstr(c.messages[i])) << c.name;
    if (c.beep) {
      EXPECT_EQ(shown[0].caption, "Different report type");
      bool beeped = false;
      for (const auto& line : s.transcript()) beeped = beeped || line.rfind("beep", 0) == 0;
      EXPECT_TRUE(beeped);
    }
    EXPECT_TRUE(spooled().empty()) << c.name;
  }
}

TEST_F(DesignedCheckTest, AnExistingLayoutIsEditedAndClosingAsksToSaveTheChanges) {
  layout("edit.rpt", std::string(kFormHead) + "\n  detail Detail at(,,7500,3000)\n"
                                              "    string use(?PRCP:CheckNumber) at(1000,500,1000,200)\n"
                                              "    text \"MEMO\" at(3000,500,1000,200)\nend\n");
  auto model = ui::loadWindow("platform$designer", "DESIGNER$WINDOW");
  const double vw = model->toPixelsX(model->at("?Canvas").width);
  auto px = [&](int th) { return static_cast<int>(std::lround(th * vw / 8000.0)); };
  ui::Script s;
  s.on("ReportDesigner")
      .expect("?ReportName", "Check")
      .expect("?BandHeight", " 3,000")
      .click("?Canvas", px(250 + 3000 + 100), px(345 + 500 + 100))
      .expect("?Selected", "Text \"MEMO\"")
      .key(ui::Key::Delete)
      .expect("?Selected", "")
      .close()
      .answer("Report Designer - edit.rpt *", "&Yes");
  EXPECT_EQ(run(s, kForms, "edit.rpt", 1), 1);
  ASSERT_TRUE(s.ok()) << s.failure();
  report::ReportTemplate t;
  std::string err;
  ASSERT_TRUE(report::loadLayoutFile(forms + "/edit.rpt", t, err)) << err;
  ASSERT_EQ(t.controls.size(), 1u);
  EXPECT_EQ(t.controls[0].use, "PRCP:CheckNumber");
  // a layout that cannot be read is not opened for design (and so never overwritten)
  layout("bad.rpt", "report Layout\n  bogus\nend\n");
  ui::Script b;
  EXPECT_EQ(run(b, kForms, "bad.rpt", 1), 2);
  ASSERT_TRUE(b.ok()) << b.failure();
  ASSERT_EQ(b.messages().size(), 1u);
  EXPECT_THAT(b.messages()[0].text, HasSubstr("bad.rpt is damaged"));
}

TEST_F(DesignedCheckTest, ASecondDesignRunIsRefusedSilently) {
  FRB::DESKTOPTHREAD = 77;
  ui::Script s;
  EXPECT_EQ(run(s, kForms, "check.rpt", 1), 2);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.messages().empty());
  EXPECT_EQ(FRB::DESKTOPTHREAD, 77);
  FRB::DESKTOPTHREAD = 0;
}

// A user without the right to see pay amounts is refused a print and a design run alike, and the
// refused call uses up the design request as every other call does (the next caller's print would
// otherwise open the design window).
TEST_F(DesignedCheckTest, ARefusedCallUsesUpTheDesignRequest) {
  USERID = "NOBODY";
  for (int action : {1, 0}) {
    SCOPED_TRACE(action);
    ui::Script s;
    EXPECT_EQ(run(s, kForms, "check.rpt", action), 2);   // run() also holds REPORTEDITACTION to 0
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, "Access Denied");
  }
  USERID = "ABC";
}

TEST_F(DesignedCheckTest, ThePrintServerHandsTheAlignmentCheckToTheDesignedForm) {
  layout("align.rpt", std::string(kFormHead) + "\n  detail Detail at(,,7500,3000) pageafter\n"
                                               "    string use(?PRCP:CheckNumber) at(0,0,2000,200)\n"
                                               "    string use(?CompanyName) at(0,300,4000,200)\nend\n");
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.CheckFormat = "DoraZuver";
  SYS.CheckFormFile = forms + "/align.rpt";
  ASSERT_TRUE(db::put(SYS.file()));
  DECIMALVARIABLE = 1;
  for (db::File* f : {&PRCH.file(), &GLBK.file(), &PRLIM.file()}) ASSERT_TRUE(co.open(*f));
  ui::Script s;
  s.run([] { cvnpr::PRINTCHECKSERVER(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const auto files = spooled();
  ASSERT_EQ(files.size(), 1u);
  const std::string text = pdftest::text(files[0]);
  EXPECT_THAT(text, HasSubstr("99999"));
  EXPECT_THAT(text, HasSubstr("TESSALY BUILDERS"));
}

// The stored form (250 characters, more than the designer's globals keep) is opened under its whole
// name, written with "/" or "\": a path of this system passing 80 characters (it has no "\", and went
// whole into the designer's 80-character file name, cut: no paycheck printed), a folder passing the
// designer's 128 characters, a name relative to a company folder of 160 characters; a name without a
// folder is in the company's "Reports" folder, where designing opens and saves it. A missing form is
// named whole, in this system's form.
TEST_F(DesignedCheckTest, ThePrintServerOpensTheStoredFormUnderItsWholeName) {
  testfx::LongFolder outside(120), deep(200), company(160);
  ASSERT_TRUE(outside.ok() && deep.ok() && company.ok());
  const std::string form = std::string(kFormHead) + "\n  detail Detail at(,,7500,3000) pageafter\n"
                                                    "    string use(?PRCP:CheckNumber) at(0,0,2000,200)\n"
                                                    "    string use(?CompanyName) at(0,300,4000,200)\nend\n";
  std::filesystem::create_directories(company.path() + "/Forms");
  std::filesystem::create_directories(company.path() + "/Reports");
  for (const std::string& folder : {outside.path(), deep.path(), company.path() + "/Forms", company.path() + "/Reports"})
    std::ofstream(folder + "/align.rpt", std::ios::binary) << form;
  struct Case {
    std::string company, stored;
    std::string said;   // "": the form prints
  } cases[] = {
      {co.folder(), outside.path() + "/align.rpt", ""},
      {co.folder(), deep.path() + "\\align.rpt", ""},
      {company.path(), "Forms/align.rpt", ""},
      {company.path(), "align.rpt", ""},
      {company.path(), "Forms/missing.rpt", "DoraZuver filename: " + company.path() + "/Forms/missing.rpt does not exist."},
      {company.path(), "missing.rpt", "DoraZuver filename: " + company.path() + "/Reports/missing.rpt does not exist."},
      {co.folder(), outside.path() + "/missing.rpt", "DoraZuver filename: " + outside.path() + "/missing.rpt does not exist."},
  };
  for (db::File* f : {&PRCH.file(), &GLBK.file(), &PRLIM.file()}) ASSERT_TRUE(co.open(*f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_LE(c.stored.size(), SYS.CheckFormFile.size());
    DATAPATH = c.company;
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.CheckFormat = "DoraZuver";
    SYS.CheckFormFile = c.stored;
    ASSERT_TRUE(db::put(SYS.file()));
    DECIMALVARIABLE = 1;
    ui::Script s;
    s.run([] { cvnpr::PRINTCHECKSERVER(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    const auto files = spooled();
    if (c.said.empty()) {
      EXPECT_TRUE(s.messages().empty()) << s.messages().front().text;
      ASSERT_EQ(files.size(), 1u);
      const std::string text = pdftest::text(files[0]);
      EXPECT_THAT(text, HasSubstr("99999"));
      EXPECT_THAT(text, HasSubstr("TESSALY BUILDERS"));
    } else {
      ASSERT_EQ(s.messages().size(), 1u);
      EXPECT_EQ(s.messages()[0].text, c.said);
      EXPECT_TRUE(files.empty());
    }
    for (const std::string& f : files) std::filesystem::remove(f);
  }
  DATAPATH = co.folder();
}

// The design command and the print server look for a stored form without a folder in one place, the
// company's "Reports" folder: the form designed there is the one that prints. (Designing opened
// "<company>/Reports/<name>", printing "<company>/<name>".)
TEST_F(DesignedCheckTest, AFormWithoutAFolderIsDesignedAndPrintedFromTheReportsFolder) {
  const std::string reports = co.folder() + "/Reports";
  std::filesystem::create_directories(reports);
  std::ofstream(reports + "/bare.rpt", std::ios::binary)
      << std::string(kFormHead) + "\n  detail Detail at(,,7500,3000) pageafter\n"
                                  "    string use(?PRCP:CheckNumber) at(0,0,2000,200)\n"
                                  "    text \"FROM REPORTS\" at(3000,0,2000,200)\nend\n";
  ui::Script design;
  design.on("ReportDesigner").expect("?ReportName", "Check").expect("?BandHeight", " 3,000").close();
  design.run([] { cvnpr::RunCheckFormFile("bare.rpt", 1); });
  ASSERT_TRUE(design.ok()) << design.failure();
  EXPECT_TRUE(design.messages().empty()) << design.messages().front().text;

  ui::Script print;
  print.run([] { cvnpr::RunCheckFormFile("bare.rpt", 0); });
  ASSERT_TRUE(print.ok()) << print.failure();
  EXPECT_TRUE(print.messages().empty()) << print.messages().front().text;
  const auto files = spooled();
  ASSERT_EQ(files.size(), 1u);
  const std::string text = pdftest::text(files[0]);
  EXPECT_THAT(text, HasSubstr("FROM REPORTS"));
  EXPECT_THAT(text, HasSubstr("1001"));
}

}  // namespace
