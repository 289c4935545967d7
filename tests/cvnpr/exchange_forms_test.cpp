// The forms program exchange: the item codes by state, the periods of a run, the command and data
// files of a run, and what the Print button shows and opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/exchange/exchange_exports.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/launch.h"
#include "platform/framework/report_settings.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

class FormsExchangeTest : public BatchFixture {
 public:
  std::string dataPath;
  void SetUp() override {
    BatchFixture::SetUp();
    ASSERT_TRUE(co.open(PRLIM.file()));
    dataPath = co.folder() + "/forms data";
    ASSERT_TRUE(rt::makeFolder(dataPath));
    ASSERT_TRUE(rt::putIni("Tessaly Corvane", "AatrixDataPath", dataPath, co.folder() + "/Corvane.ini"));
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.FedTaxID = "61-1234567";
    SYS.City = "Louisville";
    ASSERT_TRUE(db::put(SYS.file()));
    db::clear(PRLIM.file());
    PRLIM.Report = "Aatrix";
    PRLIM.ReportType = "F";
    PRLIM.NameFrom = "F941";
    PRLIM.AccountFrom = "One Quarter";
    PRLIM.JobFrom = "1st Quarter";
    PRLIM.FPFrom = 2026;
    fw::setLetterCaseService([this](std::string_view request) -> std::string {
      if (request.size() < 3) return {};
      const std::string code(request.substr(0, 3)), key(request.substr(3));
      if (code == "000") return kept.count(key) ? kept[key] : std::string();
      return kept[key] = code;
    });
  }
  // A test here chooses ALL CAPS for report titles. The process keeps such a choice for every
  // settings form, so these tests keep theirs apart and later tests start from the template's case.
  std::map<std::string, std::string> kept;
  void TearDown() override {
    fw::setLetterCaseService({});
    BatchFixture::TearDown();
  }
  // A paycheck of employee 7 with one detail line.
  void addCheck(long checkDate, int paid, std::function<void(PRDETAIL_Record&)> line) {
    db::clear(PRTR.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTR.KEYTRANSID));
    PRTR.EmployeeID = 7;
    PRTR.Paid = static_cast<std::uint8_t>(paid);
    PRTR.CheckDate = checkDate;
    PRTR.PeriodEndDate = checkDate - 1;
    PRTR.GrossPay = rt::Decimal::fromDouble(1000, 2);
    PRTR.NetPay = rt::Decimal::fromDouble(812.34, 2);
    PRTR.SSWithheld = rt::Decimal::fromDouble(-62, 2);
    ASSERT_TRUE(db::add(PRTR.file()));
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = 7;
    PRDET.Amount = rt::Decimal::fromDouble(1000, 2);
    PRDET.Description = "Regular pay";
    line(PRDET.record());
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  std::vector<std::string> lines(const std::string& file) {
    std::string s;
    EXPECT_TRUE(rt::readFile(file, s)) << file;
    std::vector<std::string> out;
    for (std::size_t at = 0; at < s.size();) {
      const std::size_t e = s.find("\r\n", at);
      out.push_back(s.substr(at, e - at));
      at = e + 2;
    }
    return out;
  }
};

TEST_F(FormsExchangeTest, ItemCodesFollowTheStateTable) {
  const struct {
    int kind;
    const char* state;
    unsigned code;
  } cases[] = {{1, "AL", 1001}, {1, "AK", 9001}, {1, "VT", 1040}, {1, "WI", 1041}, {1, "WV", 1042}, {1, "WY", 9051},
               {1, "PR", 9099}, {1, "  ", 9099}, {2, "AK", 1043}, {2, "WY", 1093}, {2, "OS", 9199}, {3, "NY", 1102},
               {3, "KY", 9218}, {3, "AL", 1100}, {4, "NJ", 1096}, {4, "KY", 9418}, {5, "NY", 1102}, {5, "CA", 1095},
               {5, "KY", 9318}, {6, "WY", 2043}, {6, "KY", 9518}, {7, "KY", 9618}, {7, "ky", 9699}};
  for (const auto& c : cases) EXPECT_EQ(cvnpr::FormsItemCode(c.kind, c.state), c.code) << c.kind << " " << c.state;
}

TEST_F(FormsExchangeTest, ARunsPeriodFollowsItsKind) {
  const struct {
    const char* kind;
    const char* period;
    int year;
    long first, last;
    const char* quarter;
    const char* month;
  } cases[] = {
      {"One Year", "", 2026, rt::date(1, 1, 2026), rt::date(12, 31, 2026), "", ""},
      {"One Quarter", "4th Quarter", 2026, rt::date(10, 1, 2026), rt::date(12, 31, 2026), "4", ""},
      {"One Month", "February", 2024, rt::date(2, 1, 2024), rt::date(2, 29, 2024), "", "2"},
      {"One Month", "February", 2026, rt::date(2, 1, 2026), rt::date(2, 28, 2026), "", "2"},
  };
  for (const auto& c : cases) {
    PRLIM.AccountFrom = c.kind;
    PRLIM.JobFrom = c.period;
    PRLIM.FPFrom = static_cast<std::uint16_t>(c.year);
    const cvnpr::FormsPeriod p = cvnpr::FormsRunPeriod();
    EXPECT_TRUE(p.known);
    EXPECT_EQ(p.first, c.first) << c.kind << " " << c.period;
    EXPECT_EQ(p.last, c.last) << c.kind << " " << c.period;
    EXPECT_EQ(p.quarter, c.quarter);
    EXPECT_EQ(p.month, c.month);
  }
}

// Paid checks inside the quarter (its first and last day included) give one employee line, a check line
// each and their item lines; an unpaid check and one outside the quarter give nothing. Items are
// defined once, ahead of the company line; NY's employee unemployment and disability share 1102.
TEST_F(FormsExchangeTest, TheDataFileHoldsThePeriodsPaidChecksAndTheirItems) {
  addCheck(rt::date(1, 1, 2026), 1, [](PRDETAIL_Record& d) {
    d.State = "KY";
    d.UnempState = "KY";
    d.WCState = "KY";
    d.StateWith = rt::Decimal::fromDouble(45.5, 2);
    d.StateUnempAccr = rt::Decimal::fromDouble(27, 2);
    d.WCEmplr = rt::Decimal::fromDouble(-12.25, 2);
  });
  addCheck(rt::date(3, 31, 2026), 1, [](PRDETAIL_Record& d) {
    d.State = "NY";
    d.UnempState = "NY";
    d.StateUnempWith = rt::Decimal::fromDouble(1.5, 2);
    d.SDIWithheld = rt::Decimal::fromDouble(0.6, 2);
  });
  addCheck(rt::date(2, 6, 2026), 0, [](PRDETAIL_Record& d) { d.StateWith = rt::Decimal(9); });
  addCheck(rt::date(4, 1, 2026), 1, [](PRDETAIL_Record& d) { d.StateWith = rt::Decimal(9); });
  const cvnpr::FormsExchangeResult r = cvnpr::WriteFormsExchangeFiles();
  ASSERT_TRUE(r.written) << r.error;
  EXPECT_EQ(lines(dataPath + "/config.ini"),
            (std::vector<std::string>{"MODE\tNormal", "FORM\tF941", "DATA\t" + dataPath + "\\AtrixData.auf",
                                      "COMPANY\t61-1234567", "COMPANYDIR\t" + dataPath + "\\Companies\\61-1234567",
                                      "VENDOR\tATX000"}));
  const auto l = lines(dataPath + "/AtrixData.auf");
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], "VER\t1.8\tTessaly Builders\tTessaly, rev.  0.0");
  EXPECT_EQ(l[1], "DAT\t2026\t1\t\t01/01/2026\t03/31/2026");
  EXPECT_EQ(l[2], "PIM\tKY State Withholding Emp\t1016\tRegular pay\t1016\tKY\tF\t");
  EXPECT_EQ(l[3], "PIM\tKY State Unemployment Co\t1060\tRegular pay\t1060\tKY\tF\t");
  EXPECT_EQ(l[4], "PIM\tKY State Workers Comp Co\t9518\tRegular pay\t\tKY\tF\t");
  EXPECT_EQ(l[5], "PIM\tNY State Unemployment Emp\t1102\tRegular pay\t1102\tNY\tF\t");
  EXPECT_EQ(l[6].substr(0, 22), "CMP\tTessaly Builders\t\t");
  EXPECT_EQ(std::count(l[6].begin(), l[6].end(), '\t'), 34);
  EXPECT_EQ(l[7].substr(0, 14), "EMP\tAnn\t\tSmith");
  EXPECT_EQ(std::count(l[7].begin(), l[7].end(), '\t'), 49);
  EXPECT_EQ(l[8], "GEN\t01/01/2026\t1000.00\t\t812.34\t\t-62.00\t\t\t\t\t\t\t\t\t\t\t\t\t\t12/31/2025");
  EXPECT_EQ(l[9], "ESI\tKY\t01/01/2026\t1016\t1000.00\t1000.00\t\t45.50\t\t\t\t\t12/31/2025");
  EXPECT_EQ(l[11], "ELI\tKY\t01/01/2026\t9518\t\t1000.00\t\t-12.25\t\t\t\t\t12/31/2025");
  EXPECT_EQ(l[12].substr(0, 15), "GEN\t03/31/2026\t");
  EXPECT_EQ(l[13], "ESI\tNY\t03/31/2026\t1102\t1000.00\t1000.00\t\t1.50\t\t\t\t\t03/30/2026");
  EXPECT_EQ(l[14], "ESI\tNY\t03/31/2026\t1102\t1000.00\t1000.00\t\t0.60\t\t\t\t\t03/30/2026");
}

// The employee line's pay rate and pay type (fields 29 and 31) by the pay type the employee form
// stores ("Hourly", "Salary"), and by the one-letter codes; any other pay type leaves both empty.
TEST_F(FormsExchangeTest, TheEmployeeLineCarriesThePayRateOfHourlyAndSalariedEmployees) {
  addCheck(rt::date(1, 1, 2026), 1, [](PRDETAIL_Record& d) { d.StateWith = rt::Decimal(9); });
  struct Case { const char* payType; const char* rate; const char* code; };
  for (const Case& c : {Case{"Hourly", "27.50", "H"}, Case{"Salary", "52000.00", "S"}, Case{"H", "27.50", "H"},
                        Case{"S", "52000.00", "S"}, Case{"Piecework", "", ""}, Case{"Commission", "", ""}}) {
    SCOPED_TRACE(c.payType);
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = c.payType;
    PRE.RegularRate = 27.5;
    PRE.YearlySalary = rt::Decimal::fromDouble(52000, 2);
    ASSERT_TRUE(db::put(PRE.file()));
    ASSERT_TRUE(cvnpr::WriteFormsExchangeFiles().written);
    std::string emp;
    for (const std::string& line : lines(dataPath + "/AtrixData.auf"))
      if (line.rfind("EMP\t", 0) == 0) emp = line;
    std::vector<std::string> f;
    for (std::size_t at = 0;;) {
      const std::size_t t = emp.find('\t', at);
      f.push_back(emp.substr(at, t == std::string::npos ? std::string::npos : t - at));
      if (t == std::string::npos) break;
      at = t + 1;
    }
    ASSERT_EQ(f.size(), 50u);
    EXPECT_EQ(f[28], c.rate);
    EXPECT_EQ(f[30], c.code);
  }
}

// Print: a period without a paid check says "No Data Found" after "config.ini" was written, and opens
// nothing; with data, the forms program's stand-in message and the data file opened by the desktop.
TEST_F(FormsExchangeTest, PrintShowsNoDataOrOpensTheDataFile) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  ASSERT_TRUE(db::add(PRLIM.file()));
  ui::Script s;
  s.run([] { cvnpr::ExportAatrixData(); });
  EXPECT_TRUE(s.shown("There are no checks in the date range you selected."));
  EXPECT_TRUE(rt::fileExists(dataPath + "/config.ini"));
  EXPECT_FALSE(rt::fileExists(dataPath + "/AtrixData.auf"));
  EXPECT_TRUE(launcher.requests().empty());
  addCheck(rt::date(2, 6, 2026), 1, [](PRDETAIL_Record& d) {
    d.WCState = "KY";
    d.WCEmple = rt::Decimal(3);
  });
  ui::Script s2;
  s2.run([] { cvnpr::ExportAatrixData(); });
  EXPECT_TRUE(s2.shown("Aatrix Form is Unavailable"));
  ASSERT_EQ(launcher.requests().size(), 1u);
  EXPECT_EQ(launcher.requests()[0].file, dataPath + "\\AtrixData.auf");
}

}  // namespace

namespace {

// The windows: Insert is refused without the forms program's list of forms; with it, a new run offers
// the federal forms first, a state's forms once "State" is chosen, takes the chosen form's period
// rule, and Print on the saved run exports it. The folders window stores the data folder below the
// program folder. Both drivers.
TEST_F(FormsExchangeTest, TheFormRunWindowsSaveARunAndPrintIt) {
  ASSERT_TRUE(co.open(ML.file()));
  for (const auto mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    rt::removeFile(dataPath + "/forms.txt");
    ui::Script s0(mode);
    s0.on("BrowseAatrix").press("?Insert").answer("Aatrix Configuration Error", "OK").close();
    s0.run([] { BrowseAatrix(); });
    ASSERT_TRUE(s0.ok()) << s0.failure();
    ASSERT_TRUE(rt::writeFileAtomic(dataPath + "/forms.txt",
                                    "F941\tForm 941\tFE\tQuarterly\t80000\t0\t3\t0\tEmployer's quarterly return\r\n"
                                    "KYUI\tKY UI-3\tKY\tQuarterly\t80000\t0\t3\t0\tKentucky unemployment\r\n"
                                    "KYW2\tKY K-5\tKY\tAnnual\t80000\t0\t2\t0\tKentucky withholding statement\r\n"));
    ui::Script s(mode);
    s.on("BrowseAatrix").press("?Insert");
    s.on("UpdateAatrix")
        .expectRows("?FormsList", {"Form 941"})
        .expect("?Description", "Employer's quarterly return")
        .type("?PRLIM:ReportTitle", "Kentucky forms")
        .radio("State")
        .pick("?PRLIM:StateID", "KY")
        .expectRows("?FormsList", {"KY UI-3", "KY K-5"})
        .choose("?FormsList", 2)
        .expect("?PRLIM:AccountFrom", "One Year")
        .press("?OK");
    s.on("BrowseAatrix").press("?Print").answer("No Data Found", "OK").close();
    s.run([] { BrowseAatrix(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("There are no checks in the date range you selected."));
    db::clear(PRLIM.file());
    PRLIM.Report = "Aatrix";
    ASSERT_TRUE(db::set(PRLIM.KEYREPORT, PRLIM.KEYREPORT) && db::next(PRLIM.file()));
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Kentucky forms");
    EXPECT_EQ(PRLIM.NameFrom.clip(), "KYW2");
    EXPECT_EQ(PRLIM.ReportType.clip(), "S");
    EXPECT_EQ(PRLIM.AccountFrom.clip(), "One Year");
    EXPECT_TRUE(rt::fileExists(dataPath + "/config.ini"));
    EXPECT_EQ(rt::getIni("UpdateAatrix", "?PRLIM:REPORTTITLE", "", co.folder() + "/AutoEntry.ini"), "Kentucky forms");
    ASSERT_TRUE(db::del(PRLIM.file()));
  }
  ui::Script s;
  s.on("SetupAatrix").type("?AatrixPath", "C:\\Forms\\").press("?LookupPath").cancelDialog().press("?OK");
  s.run([] { SetupAatrix(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "AatrixPath", "", co.folder() + "/Corvane.ini"), "C:\\Forms");
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "AatrixDataPath", "", co.folder() + "/Corvane.ini"), "C:\\Forms\\Aatrix Forms");
  // the folders typed are offered again (type-ahead)
  EXPECT_EQ(rt::getIni("SetupAatrix", "?AATRIXPATH", "", co.folder() + "/AutoEntry.ini"), "C:\\Forms");
}

}  // namespace

namespace {

// The run list's tabs order the runs of the forms program alone by title, owner and date; one run
// (from the favourites) hides the other tabs. "Configure Aatrix Interface" opens the folders window,
// and the form's title takes its letter case from the right-click menu. Both drivers; pictures under
// the temporary folder.
TEST_F(FormsExchangeTest, TheRunListsTabsOrderTheRunsAndConfigureOpensTheFolders) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(ML.file()));
  ASSERT_TRUE(rt::writeFileAtomic(dataPath + "/forms.txt",
                                  "F941\tForm 941\tFE\tQuarterly\t80000\t0\t3\t0\tEmployer's quarterly return\r\n"));
  struct Run { unsigned long id; const char* report; const char* title; const char* user; long date; };
  const Run runs[] = {{11, "Aatrix", "Alpha", "ZED", rt::date(3, 1, 2026)},
                      {12, "Aatrix", "Beta", "ABE", rt::date(1, 15, 2026)},
                      {13, "Aatrix", "Gamma", "MAY", rt::date(12, 1, 2025)},
                      {14, "Quarter End", "Other report", "AAA", rt::date(1, 1, 2020)}};
  for (const Run& r : runs) {
    PRLIM.LimitID = static_cast<std::uint32_t>(r.id);
    PRLIM.Report = r.report;
    PRLIM.ReportTitle = r.title;
    PRLIM.UserID = r.user;
    PRLIM.ModifyDate = r.date;
    ASSERT_TRUE(db::add(PRLIM.file()));
  }
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_forms_runs_").string();
  for (const auto mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    const bool qt = mode == ui::Script::Mode::Qt;
    GLOBALREPORTLIMIT = 0;
    ui::Script s(mode);
    auto list = s.on("BrowseAatrix")
                     .expectWhole("?Sheet")
                     .expectRows("?List", {"Alpha|ZED", "Beta|ABE", "Gamma|MAY"})
                     .tab("?TabUser")
                     .expectRows("?List", {"Beta", "Gamma", "Alpha"})
                     .tab("?TabDate")
                     .expectRows("?List", {"Gamma", "Beta", "Alpha"});
    if (qt) list.snapshot(png + "list.png");
    list.press("?Configure");
    auto setup = s.on("SetupAatrix").expect("?AatrixDataPath", dataPath);
    if (qt) setup.snapshot(png + "folders.png");
    setup.press("?Cancel");
    s.on("BrowseAatrix").tab("?TabTitle").choose("?List", 2).press("?Change");
    auto form = s.on("UpdateAatrix").key(ui::Key::MouseRight, "?PRLIM:ReportTitle");
    s.popup(3);   // ALL CAPS
    form.expect("?PRLIM:AccountFrom", "One Quarter").expect("?PRLIM:JobFrom", "1st Quarter").type("?PRLIM:ReportTitle", "beta forms");
    if (qt) form.snapshot(png + "form.png");
    form.press("?OK");
    s.on("BrowseAatrix").expectRows("?List", {"Alpha", "BETA FORMS", "Gamma"}).close();
    s.run([] { BrowseAatrix(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    PRLIM.LimitID = 12;
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "BETA FORMS");
    EXPECT_EQ(static_cast<long>(PRLIM.ModifyDate), rt::today());
    PRLIM.ReportTitle = "Beta";
    PRLIM.ModifyDate = runs[1].date;
    ASSERT_TRUE(db::put(PRLIM.file()));

    GLOBALREPORTLIMIT = 13;
    ui::Script one(mode);
    auto only = one.on("BrowseAatrix").expectRows("?List", {"Gamma"}).expectState("?Insert", false, true);
    if (!qt)   // the Qt driver keeps no widget of a tab of its own
      only.expectState("?TabTitle", true, true).expectState("?TabUser", false, true).expectState("?TabDate", false, true);
    only.close();
    one.run([] { BrowseAatrix(); });
    GLOBALREPORTLIMIT = 0;
    ASSERT_TRUE(one.ok()) << one.failure();
  }
}

}  // namespace
