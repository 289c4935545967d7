// The yearly figure editors and the W-2 preview on their windows, each script run headless and on
// the Qt widgets (offscreen), with pictures of the windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/yearend/yearend.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;
using rt::Decimal;

Decimal yfeDec(const char* text) {
  Decimal d;
  rt::Decimal::parse(text, d);
  return d;
}

// What an amount entry of 15 places shows.
std::string yfeShown(const std::string& text, std::size_t width = 15) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

class YearendEditors : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    data::resetGlobals();
    for (const char* t : {"PREMP", "PRPRIOR", "PRPRIORS", "PRPRIORD", "PREMPS", "PREMPD", "PRDED", "SYSTEMS",
                          "PRSTATE", "PRTRANS", "GLFISCAL", "PRLOCAL", "PRPRIORL"})
      ASSERT_TRUE(co.open(t)) << t;
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    ASSERT_TRUE(co.addEmployee(5, "Lind", "Ada"));
    db::clear(PRP.file());
    PRP.EmployeeID = 5;
    PRP.EarningsYear = 2026;
    PRP.Q1FedGross = yfeDec("1000"), PRP.Q1FedGrossUser = yfeDec("1000");
    PRP.Q2FedGross = yfeDec("2000"), PRP.Q2FedGrossUser = yfeDec("2500");   // corrected by the user
    PRP.YTDFedGross = yfeDec("3000"), PRP.YTDFedGrossUser = yfeDec("3500");
    PRP.Q1EIC = yfeDec("7"), PRP.YTDNonFUTA = yfeDec("9");
    ASSERT_TRUE(db::add(PRP.file())) << rt::error();
  }
  void TearDown() override { data::resetGlobals(); }

  // Runs a procedure on the federal row of 2026 (or of the year given; on the window's own thread).
  void runOnRow(ui::Script& s, int request, void (*procedure)(), std::uint16_t year = 2026) {
    s.run([request, procedure, year] {
      fw::access(PRE.file()).Open();
      fw::access(PRP.file()).Open();
      PRE.EmployeeID = 5;
      db::get(PRE.KEYEMPLOYEEID);
      PRP.EmployeeID = 5;
      PRP.EarningsYear = year;
      db::get(PRP.KEYEMPLOYEEYEAR);
      GLOBALREQUEST = request;
      procedure();
      if (procedure == UpdatePRPriorW2) db::put(PRP.file());   // as the employee form does
      fw::access(PRP.file()).Close();
      fw::access(PRE.file()).Close();
    });
  }
  void readRow() {
    PRP.EmployeeID = 5;
    PRP.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  }
  std::string picture(const char* name) const {
    return (std::filesystem::current_path() / (std::string("cvn_") + name + ".png")).string();
  }

  testfx::Company co;
};

// Typing a quarter sums the user quarters into the year; Ctrl+click restores one figure (a year its
// calculated year, not a sum); "Restore All" asks, and on "&Yes" brings back every covered figure,
// the earned income credit the window does not show among them, but not the unemployment exempt wages.
TEST_P(YearendEditors, FederalFiguresSumRestoreAndSave) {
  ui::Script s(GetParam());
  auto on = s.on("UpdatePRPrior");
  on.expect("?PRP:Q2FedGrossUser", yfeShown("2,500.00"))
      .type("?PRP:Q3FedGrossUser", "100")
      .expect("?PRP:YTDFedGrossUser", yfeShown("3,600.00"))
      .key(ui::Key::CtrlMouseLeft, "?PRP:Q2FedGrossUser")
      .expect("?PRP:Q2FedGrossUser", yfeShown("2,000.00"))
      .expect("?PRP:YTDFedGrossUser", yfeShown("3,100.00"))
      .type("?PRP:Q4FedGrossUser", "50")
      .type("?PRP:YTDFedGrossUser", "9,999.00");
  if (GetParam() == Mode::Qt) on.snapshot(picture("prior_year_federal"));
  on.press("Restore All Calculated Figures")
      .answer("Confirm Restore of Calculated Figures", "&No")
      .expect("?PRP:YTDFedGrossUser", yfeShown("9,999.00"))
      .press("&OK");
  runOnRow(s, fw::ChangeRecord, UpdatePRPrior);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  readRow();
  // The typed year is saved as shown: the OK pass does not sum it again.
  EXPECT_EQ(PRP.YTDFedGrossUser.value().toString(2), "9999.00");
  EXPECT_EQ(PRP.Q4FedGrossUser.value().toString(2), "50.00");

  ui::Script again(GetParam());
  again.on("UpdatePRPrior")
      .key(ui::Key::CtrlMouseLeft, "?PRP:YTDFedGrossUser")
      .expect("?PRP:YTDFedGrossUser", yfeShown("3,000.00"))
      .press("Restore All Calculated Figures")
      .answer("Confirm Restore of Calculated Figures", "&Yes")
      .expect("?PRP:Q3FedGrossUser", yfeShown(""))
      .press("&OK");
  runOnRow(again, fw::ChangeRecord, UpdatePRPrior);
  ASSERT_TRUE(again.ok()) << again.failure();
  readRow();
  EXPECT_EQ(PRP.Q2FedGrossUser.value().toString(2), "2000.00");
  EXPECT_EQ(PRP.Q4FedGrossUser.value().toString(2), "0.00");
  EXPECT_EQ(PRP.Q1EICUser.value().toString(2), "7.00");
  EXPECT_EQ(PRP.YTDNonFUTAUser.value().toString(2), "0.00");
}

// A new state year takes the employee state's state and employee; its year is typed; a quarter
// typed makes the year. The floating-point shares keep their exact values through a visit.
TEST_P(YearendEditors, StateYearAddedAndFloatingFiguresKept) {
  db::clear(PRPS.file());
  PRPS.EmployeeID = 5;
  PRPS.StateID = "KY";
  PRPS.EarningsYear = 2025;
  PRPS.Q1WCEmployee = 1.234567, PRPS.Q1WCEmployeeUser = 1.234567;
  PRPS.YTDWCEmployee = 1.234567, PRPS.YTDWCEmployeeUser = 1.234567;
  ASSERT_TRUE(db::add(PRPS.file()));
  ui::Script s(GetParam());
  auto on = s.on("UpdatePRPriorS");
  on.type("?YearEntry", "2026").type("?PRPS:Q2StateGrossUser", "100").expect("?PRPS:YTDStateGrossUser", yfeShown("100.00"));
  if (GetParam() == Mode::Qt) on.snapshot(picture("prior_year_state"));
  on.press("&OK");
  s.run([] {
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = 5;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.EmployeeID = 5;
    PRES.StateID = "KY";
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePRPriorS();
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRPS.EmployeeID = 5, PRPS.StateID = "KY", PRPS.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
  EXPECT_EQ(PRPS.YTDStateGrossUser.value().toString(2), "100.00");
  EXPECT_EQ(PRPS.YTDStateGross.value().toString(2), "0.00");

  ui::Script visit(GetParam());
  visit.on("UpdatePRPriorS")
      .type("?PRPS:Q1WCEmployeeUser", "1.23")   // what it shows: the exact value stays
      .press("&OK");
  visit.run([] {
    fw::access(PRE.file()).Open();
    fw::access(PRPS.file()).Open();
    PRE.EmployeeID = 5;
    db::get(PRE.KEYEMPLOYEEID);
    PRPS.EmployeeID = 5, PRPS.StateID = "KY", PRPS.EarningsYear = 2025;
    db::get(PRPS.KEYEMPLOYEESTATEYEAR);
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePRPriorS();
    fw::access(PRPS.file()).Close();
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(visit.ok()) << visit.failure();
  PRPS.EmployeeID = 5, PRPS.StateID = "KY", PRPS.EarningsYear = 2025;
  ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
  EXPECT_EQ(double(PRPS.Q1WCEmployeeUser), 1.234567);
  EXPECT_EQ(double(PRPS.YTDWCEmployeeUser), 1.234567);
}

// A delete request opens no window.
TEST_P(YearendEditors, DeleteIsRefused) {
  ui::Script s(GetParam());
  s.answer("", "OK");
  runOnRow(s, fw::DeleteRecord, UpdatePRPrior);
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
  EXPECT_TRUE(s.shown("Deleting records is not allowed here."));
  readRow();   // the row is still there
}

// The W-2 preview: boxes from the figures; a user code typed in the last slot shows in its place at
// the next opening, the row keeping it where it was typed beside an entry changed there (the order is
// the screen's), and more codes than places keep the user's own as entered.
TEST_P(YearendEditors, W2PreviewRepacksTheUsersCodes) {
  db::clear(PRD.file());
  PRD.DedNumber = 3;
  PRD.Box12Code = "D";
  PRD.ExemptFedTax = 1;
  ASSERT_TRUE(db::add(PRD.file()));
  db::clear(PRED.file());
  PRED.RecordID = 1, PRED.EmployeeID = 5, PRED.DedNumber = 3, PRED.Priority = 1;
  ASSERT_TRUE(db::add(PRED.file()));
  db::clear(PRPD.file());
  PRPD.EmployeeID = 5, PRPD.DedNumber = 3, PRPD.EarningsYear = 2026, PRPD.YearUser = yfeDec("200");
  ASSERT_TRUE(db::add(PRPD.file()));
  readRow();
  PRP.W212dCode = "A";
  PRP.W212DAMOUNT = yfeDec("12");
  ASSERT_TRUE(db::put(PRP.file()));

  ui::Script s(GetParam());
  auto on = s.on("UpdatePRPriorW2");
  on.expect("?FEDWAGES", yfeShown("3,300.00"))
      .expect("?PRP:W212aCode", "A")
      .expect("?BOX12BCODE", "D")
      .expect("?BOX12BAMOUNT", yfeShown("200.00", 12))
      .type("?PRP:W28", "40");
  if (GetParam() == Mode::Qt) on.snapshot(picture("w2_preview"));
  on.press("&Close");
  runOnRow(s, fw::ChangeRecord, UpdatePRPriorW2);
  ASSERT_TRUE(s.ok()) << s.failure();
  readRow();
  EXPECT_EQ(PRP.W212aCode.clip(), "");
  EXPECT_EQ(PRP.W212dCode.clip(), "A");
  EXPECT_EQ(PRP.W212DAMOUNT.value().toString(2), "12.00");
  EXPECT_EQ(PRP.W28.value().toString(2), "40.00");

  // Four user codes beside the calculated "D": "Z" has no place and nothing is dropped.
  PRP.W212aCode = "A", PRP.W212AAMOUNT = yfeDec("12");
  PRP.W212bCode = "B", PRP.W212BAMOUNT = yfeDec("1");
  PRP.W212cCode = "C", PRP.W212CAMOUNT = yfeDec("2");
  PRP.W212dCode = "Z", PRP.W212DAMOUNT = yfeDec("3");
  ASSERT_TRUE(db::put(PRP.file()));
  ui::Script full(GetParam());
  full.answer("Too Many Box 12 Codes", "OK");
  full.on("UpdatePRPriorW2").press("&Close");
  runOnRow(full, fw::ChangeRecord, UpdatePRPriorW2);
  ASSERT_TRUE(full.ok()) << full.failure();
  EXPECT_TRUE(full.shown("these codes have none: Z."));
  readRow();
  EXPECT_EQ(PRP.W212aCode.clip() + PRP.W212bCode.clip() + PRP.W212cCode.clip() + PRP.W212dCode.clip(), "ABCZ");
}

// The preview shows the W-2 the forms print (one computation): New York's programs in the box 14 lines
// the clerk left empty ("NYSDI", "NYPFL") beside his own line, and the locality by the name box 20
// prints ("NEW YORK CITY", not its id "NYC").
TEST_P(YearendEditors, W2PreviewShowsWhatTheFormsPrint) {
  for (db::File* f : {&PRSP.file(), &PRPG.file(), &PREL.file()}) ASSERT_TRUE(co.open(*f)) << f->desc().name;
  struct Program {
    const char *code, *box14, *amount;
    int sequence;
  };
  for (const Program& p : {Program{"DBL", "NYSDI", "31.20", 1}, Program{"PFL", "NYPFL", "142.40", 2}}) {
    db::clear(PRSP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
    PRSP.StateID = "NY";
    PRSP.Code = p.code;
    PRSP.EffectiveDate = rt::date(1, 1, 2026);
    PRSP.Sequence = static_cast<std::uint8_t>(p.sequence);
    PRSP.Box14 = p.box14;
    ASSERT_TRUE(db::add(PRSP.file())) << rt::error();
    db::clear(PRPG.file());
    PRPG.EmployeeID = 5, PRPG.StateID = "NY", PRPG.EarningsYear = 2026, PRPG.Code = p.code;
    PRPG.YTDEmployee = yfeDec(p.amount);
    ASSERT_TRUE(db::add(PRPG.file())) << rt::error();
  }
  db::clear(PRLO.file());
  PRLO.LocalID = "NYC", PRLO.StateID = "NY", PRLO.LocalName = "New York City";
  ASSERT_TRUE(db::add(PRLO.file())) << rt::error();
  db::clear(PRPL.file());
  PRPL.EmployeeID = 5, PRPL.LocalityID = "NYC", PRPL.EarningsYear = 2026;
  PRPL.YTDLocalGrossUser = yfeDec("3500"), PRPL.YTDLocalTaxUser = yfeDec("120");
  ASSERT_TRUE(db::add(PRPL.file())) << rt::error();
  readRow();
  PRP.W214Desc = "UNION";
  PRP.W214Amount = yfeDec("50");
  ASSERT_TRUE(db::put(PRP.file()));

  ui::Script s(GetParam());
  auto on = s.on("UpdatePRPriorW2");
  on.expect("?PRP:W214Desc", "UNION")
      .expectState("?BOX141DESC", false, true)
      .expectState("?PRP:W214bDesc", false, true)
      .expect("?BOX142DESC", "NYSDI")
      .expect("?BOX142AMOUNT", yfeShown("31.20", 12))
      .expect("?BOX143DESC", "NYPFL")
      .expect("?BOX143AMOUNT", yfeShown("142.40", 12))
      .expectRow("?LocalList", 1, "3,500.00|120.00|NEW YORK CITY");
  if (GetParam() == Mode::Qt) on.snapshot(picture("w2_preview_new_york"));
  // Print: the W-2 the forms print, previewed, its pages kept as a PDF; the preview stays open.
  const fw::ReportServices kept = fw::reportServices();
  fw::ReportServices services = kept;
  std::string dumps;
  services.writePdf = [&](const report::Report&, const std::vector<std::string>& files, const std::string&, bool) {
    for (const std::string& f : files) dumps += report::dumpPageFile(f) + "\n";
    std::string why;
    if (!files.empty() && GetParam() == Mode::Headless)
      EXPECT_TRUE(report::writePng(files.front(), picture("w2_preview_printed"), 100, why)) << why;
    return true;
  };
  fw::setReportServices(services);
  GLO.PRINTPREVIEW = 1;
  on.press("?Print");
  s.on("PRINTPREVIEW").press("?Option2");
  s.file((std::filesystem::temp_directory_path() / "yfe-w2-preview.pdf").string());
  s.answer("View PDF?", "&No");
  s.on("UpdatePRPriorW2").expect("?BOX142DESC", "NYSDI").press("&Close");
  runOnRow(s, fw::ChangeRecord, UpdatePRPriorW2);
  fw::setReportServices(kept);
  ASSERT_TRUE(s.ok()) << s.failure();
  for (const char* printed : {"UNION", "NYSDI", "NYPFL", "31.20", "142.40", "NEW YORK CITY", "Wage and Tax Statement"})
    EXPECT_NE(dumps.find(printed), std::string::npos) << printed;
  readRow();   // the programs' lines are the forms', never written into the clerk's
  EXPECT_EQ(PRP.W214bDesc.clip(), "");
  EXPECT_EQ(PRP.W214cDesc.clip(), "");
}

// The W-2 preview takes the entries payroll does not keep (box 12 codes TA, TP, TT and the box 14b
// occupation codes) for a year whose edition has them, and shows none of them for an earlier year.
TEST_P(YearendEditors, W2PreviewTakesTheNewEntriesOnTheYearsEdition) {
  readRow();
  PRP.EarningsYear = 2025;
  ASSERT_TRUE(db::primeAutoNumber(PRP.KEYRECORDID));
  ASSERT_TRUE(db::add(PRP.file())) << rt::error();
  struct Case {
    std::uint16_t year;
    bool shown;
  };
  for (const Case& c : {Case{2026, true}, Case{2025, false}}) {
    SCOPED_TRACE(c.year);
    ui::Script s(GetParam());
    auto on = s.on("UpdatePRPriorW2");
    on.expectState("?NewBoxes", c.shown, true);
    if (c.shown)
      on.type("?PRP:W212TT", "1,234.56").type("?PRP:W212TA", "75").type("?PRP:W214bCode1", "101");
    on.press("&Close");
    runOnRow(s, fw::ChangeRecord, UpdatePRPriorW2, c.year);
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  readRow();
  EXPECT_EQ(PRP.W212TT.value().toString(2), "1234.56");
  EXPECT_EQ(PRP.W212TA.value().toString(2), "75.00");
  EXPECT_TRUE(PRP.W212TP.value().isZero());
  EXPECT_EQ(PRP.W214bCode1.clip(), "101");
  EXPECT_EQ(PRP.W214bCode2.clip(), "");
}

// A new local year takes the locality's prior-year totals as its calculated years: the user year
// offers the total, and Ctrl+click takes it over. The deduction editor sums each column on its own,
// and neither a month typed nor "Restore All" touches the months.
TEST_P(YearendEditors, LocalAndDeductionYears) {
  ASSERT_TRUE(co.open("PREMPL"));
  db::clear(PRLO.file());
  PRLO.LocalID = "LOU";
  PRLO.LocalName = "Louisville";
  ASSERT_TRUE(db::add(PRLO.file()));
  ui::Script s(GetParam());
  auto on = s.on("UpdatePRPriorL");
  on.type("?YearEntry", "2025")
      .expect("?PRPL:YTDLocalGrossUser", yfeShown(""))
      .key(ui::Key::CtrlMouseLeft, "?PRPL:YTDLocalGrossUser")
      .expect("?PRPL:YTDLocalGrossUser", yfeShown("5,000.00"))
      .expect("?PRPL:Q1LocalGrossUser", yfeShown(""));
  if (GetParam() == Mode::Qt) on.snapshot(picture("prior_year_local"));
  on.press("&OK");
  s.run([] {
    fw::access(PRLO.file()).Open();
    PRLO.LocalID = "LOU";
    db::get(PRLO.KEYLOCALID);
    PREL.EmployeeID = 5;
    PREL.LocalityID = "LOU";
    PREL.PYLocalGross = yfeDec("5000");
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePRPriorL();
    fw::access(PRLO.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRPL.EmployeeID = 5, PRPL.LocalityID = "LOU", PRPL.EarningsYear = 2025;
  ASSERT_TRUE(db::get(PRPL.KEYEMPLOYEELOCALITYYEAR));
  EXPECT_EQ(PRPL.YTDLocalGross.value().toString(2), "5000.00");
  EXPECT_EQ(PRPL.YTDLocalGrossUser.value().toString(2), "5000.00");

  db::clear(PRPD.file());
  PRPD.EmployeeID = 5, PRPD.DedNumber = 4, PRPD.EarningsYear = 2026;
  PRPD.Quarter1 = yfeDec("10"), PRPD.Year = yfeDec("10"), PRPD.MatchYear = yfeDec("3"), PRPD.Mar = yfeDec("10");
  ASSERT_TRUE(db::add(PRPD.file()));
  ui::Script d(GetParam());
  auto don = d.on("UpdatePRPriorD");
  don.type("?PRPD:Quarter2User", "25")
      .expect("?PRPD:YearUser", yfeShown("25.00"))
      .expect("?PRPD:MatchYearUser", yfeShown(""))
      .type("?PRPD:Jun", "7")
      .expect("?PRPD:YearUser", yfeShown("25.00"));
  if (GetParam() == Mode::Qt) don.snapshot(picture("prior_year_deduction"));
  don.press("Restore All Calcuated Figures")
      .answer("Confirm Restore of Calculated Figures", "&Yes")
      .expect("?PRPD:YearUser", yfeShown("10.00"))
      .expect("?PRPD:MatchYearUser", yfeShown("3.00"))
      .expect("?PRPD:Jun", yfeShown("7.00"))
      .press("&OK");
  d.run([] {
    fw::access(PRPD.file()).Open();
    PRPD.EmployeeID = 5, PRPD.DedNumber = 4, PRPD.EarningsYear = 2026;
    db::get(PRPD.KEYEMPLOYEEDEDYEAR);
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePRPriorD();
    fw::access(PRPD.file()).Close();
  });
  ASSERT_TRUE(d.ok()) << d.failure();
  PRPD.EmployeeID = 5, PRPD.DedNumber = 4, PRPD.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRPD.KEYEMPLOYEEDEDYEAR));
  EXPECT_EQ(PRPD.Quarter2User.value().toString(2), "0.00");
  EXPECT_EQ(PRPD.Jun.value().toString(2), "7.00");
  EXPECT_EQ(PRPD.Mar.value().toString(2), "10.00");
}

// The fringe years list: the employee's rows of the chosen fringe only.
TEST_P(YearendEditors, FringeYearsOfOneFringe) {
  ASSERT_TRUE(co.open("PRFRINGE"));
  ASSERT_TRUE(co.open("PRPRIORF"));
  ASSERT_TRUE(co.addEmployee(6, "Other", "Oz"));
  struct Row {
    int employee, fringe, year;
    const char* amount;
  } rows[] = {{5, 2, 2025, "10"}, {5, 2, 2026, "20"}, {5, 3, 2026, "99"}, {6, 2, 2026, "77"}};
  for (const Row& r : rows) {
    db::clear(PRPF.file());
    PRPF.EmployeeID = static_cast<std::uint16_t>(r.employee);
    PRPF.FringeID = static_cast<std::uint32_t>(r.fringe);
    PRPF.EarningsYear = static_cast<std::uint16_t>(r.year);
    PRPF.Quarter1User = yfeDec(r.amount), PRPF.YearUser = yfeDec(r.amount), PRPF.Year = yfeDec("1");
    ASSERT_TRUE(db::add(PRPF.file()));
  }
  ui::Script s(GetParam());
  auto on = s.on("ViewPRPriorF");
  on.expectRow("?List", 0, "2").expectRow("?List", 1, "2025|10.00|0.00|0.00|0.00|10.00").expectRow("?List", 2, "2026|20.00|0.00|0.00|0.00|20.00");
  if (GetParam() == Mode::Qt) on.snapshot(picture("prior_years_fringe"));
  on.press("&Close");
  s.run([] {
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = 5;
    db::get(PRE.KEYEMPLOYEEID);
    cvnpr::ModFringeID() = 2;
    ViewPRPriorF();
    fw::access(PRE.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, YearendEditors, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
