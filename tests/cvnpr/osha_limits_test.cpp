// The saved OSHA settings: the form's new setting and the controls of its type and employee choice,
// and the print of a setting (the log on its paper, then the 300A when asked; the 301 reports).
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/compliance/osha.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class OshaLimitsTest : public ::testing::Test {
 public:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    INIPATH = co.folder();
    DATAPATH = co.folder();
    USERID = "ABC";
    GLO.PRINTPREVIEW = 1;
    ASSERT_TRUE(co.addUser("ABC"));
    for (db::File* f : {&PRLIM.file(), &LL.file(), &PREH.file(), &PRE.file(), &SYS.file(), &PRTR.file()})
      ASSERT_TRUE(co.open(*f));
    rt::setTestClock(rt::date(2, 10, 2026), 1);
  }
  void TearDown() override {
    rt::clearTestClock();
    data::resetGlobals();
  }
};

// The form's caption reads "an OSHA Report", not "a OSHA Report".
TEST_F(OshaLimitsTest, TheCaptionTakesItsArticleFromTheReportsName) {
  ui::Script s;
  s.on("Adding an OSHA Report (New)").press("?Cancel");
  GLOBALREQUEST = 1;
  s.run(UpdateOshaLimits);
  EXPECT_TRUE(s.ok()) << s.failure();
}

// A new setting: Form 300 of the current year on letter paper for all employees; Form 301 shows the
// dates instead of the year, enabled once "Select Dates:" is ticked; a range shows its entries.
TEST_F(OshaLimitsTest, ANewSettingAndTheControlsOfItsChoices) {
  ui::Script s;
  s.on("UpdateOshaLimits")
      .expectState("?PRLIM:W2Year", true, true)
      .expectState("?PRLIM:SelectedDates", false, true)
      .expectState("?PRLIM:EmployeeFrom", false, true)
      .expectState("?EditEmpList", false, true)
      .type("?PRLIM:ReportTitle", "Log")
      .radio("?Type301")
      .expectState("?PRLIM:W2Year", false, true)
      .expectState("?PRLIM:SelectedDates", true, true)
      .expectState("?PRLIM:DateFrom", true, false)
      .check("?PRLIM:SelectedDates")
      .expectState("?PRLIM:DateFrom", true, true)
      .radio("?Type300")
      .radio("?EmpRange")
      .expectState("?PRLIM:EmployeeFrom", true, true)
      .radio("?EmpList")
      .expectState("?PRLIM:EmployeeFrom", false, true)
      .expectState("?EditEmpList", true, true)
      .press("?OK");
  GLOBALREQUEST = 1;
  s.run(UpdateOshaLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), "OSHA");
  EXPECT_EQ(PRLIM.ReportType.clip(), "300");
  EXPECT_EQ(int(PRLIM.W2Year), 2026);
  EXPECT_EQ(PRLIM.Orientation.clip(), "N");
  EXPECT_EQ(int(PRLIM.SelectedEmployees), 2);
  EXPECT_EQ(PRLIM.UserID.clip(), "ABC");
}

// The paper sizes read "8½" on the screen (the one-half sign is one Windows-1252 character inside the
// program, shown as such by each driver), through both drivers.
class OshaPaperSizes : public OshaLimitsTest, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(OshaPaperSizes, ShowTheOneHalfSign) {
  ui::Script s(GetParam());
  s.on("UpdateOshaLimits")
      .expect("?PaperLetter", "Letter 8\xBD x 11")
      .expect("?PaperLegal", "Legal 8\xBD x 14")
      .press("?Cancel");
  GLOBALREQUEST = 1;
  s.run(UpdateOshaLimits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, OshaPaperSizes, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

// The print of a setting: a "300" setting prints its log on its paper and then its 300A when asked; a
// "301" setting its incident reports for all of the setting's cases; the user-defined conditions
// apply when the setting has them, whatever an earlier print left.
TEST_F(OshaLimitsTest, ThePrintOfASetting) {
  ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
  db::clear(PREH.file());
  ASSERT_TRUE(db::primeAutoNumber(PREH.KEYRECORDID));
  PREH.EmployeeID = 7;
  PREH.CaseNo = "A-1";
  PREH.Date = rt::date(1, 5, 2026);
  ASSERT_TRUE(db::add(PREH.file()));
  struct Case {
    const char* type;
    const char* paper;
    int summary;
    bool conditions;
    std::string printed;   // the progress windows of the runs, in order
  } cases[] = {
      {"300", "W", 1, false, "PrintOSHAForm300 PrintOSHAForm300a "},
      {"300", "N", 0, true, "PrintOSHAForm300Letter "},
      {"301", "N", 0, false, "PrintOSHAForm301 "},
      {"999", "N", 1, false, ""},
  };
  for (const Case& c : cases) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "OSHA";
    PRLIM.ReportType = c.type;
    PRLIM.W2Year = 2026;
    PRLIM.Orientation = c.paper;
    PRLIM.PrintStatementOfCompliance = static_cast<std::uint8_t>(c.summary);
    ASSERT_TRUE(db::add(PRLIM.file()));
    const unsigned long id = PRLIM.LimitID;
    if (c.conditions) {
      db::clear(LL.file());
      LL.LimitFile = "PRLimits";
      LL.LimitID = id;
      LL.FieldName = "PREmpUD";
      LL.NumericValue = 3;
      LL.StringValue = "X";
      ASSERT_TRUE(db::add(LL.file()));
    }
    cvnpr::OshaUserDefinedLimits = c.conditions ? 0 : 1;
    DECIMALVARIABLE = rt::Decimal(5);
    std::string printed;
    ui::Script s;
    s.on("PRINTPREVIEW").close();
    s.on("PRINTPREVIEW").close();
    s.run([&] {
      cvnpr::PrintOshaSetting(id);
    });
    ASSERT_EQ(s.failure(), "") << c.type;
    for (const std::string& t : s.transcript())
      if (t.rfind("open PrintOSHA", 0) == 0) printed += t.substr(5) + " ";
    // the setting's condition (no employee meets it) left the log empty
    EXPECT_EQ(s.shown("Nothing to Print..."), c.conditions) << c.type;
    EXPECT_EQ(printed, c.printed) << c.type << " " << c.paper;
    EXPECT_EQ(cvnpr::OshaUserDefinedLimits, c.conditions ? 1 : 0) << c.type;
    if (std::string(c.type) == "301") { EXPECT_EQ(DECIMALVARIABLE.value(), rt::Decimal(0)); }
  }
}

}  // namespace
