// The saved quarter-end settings: the form's defaults, rules and checks, the list's keys, and a print
// through the dispatcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/quarter/quarter.h"
#include "cvnpr/quarter/quarter_data.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class QuarterLimitsTest : public ::testing::Test {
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
    ASSERT_TRUE(co.addUser("XYZ"));
    ASSERT_TRUE(co.addEmployee(105, "Smith", "Ann", 1, [](PREMP_Record& e) { e.Middle = "B"; }));
    co.open(PRLIM.file());
    co.open(LL.file());
    rt::setTestClock(rt::date(2, 10, 2026), 1);
  }
  void TearDown() override {
    rt::clearTestClock();
    data::resetGlobals();
  }
  void addSetting(unsigned long id, const char* title, const char* owner, int locked) {
    db::clear(PRLIM.file());
    PRLIM.LimitID = id;
    PRLIM.Report = cvnpr::kQuarterEndReport;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = owner;
    PRLIM.Locked = static_cast<std::uint8_t>(locked);
    PRLIM.StateFederal = "F";
    PRLIM.ReportType = "5";   // a format left over from a state setting
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
  }
  bool read(unsigned long id) {
    PRLIM.LimitID = id;
    return db::get(PRLIM.KEYLIMITID);
  }
};

TEST_F(QuarterLimitsTest, ANewSettingStartsOnLastYearsFourthQuarterAndKeepsItsChoices) {
  ui::Script s;
  s.on("UpdateQuarterEndLimits")
      .expectState("?PRLIM:StateID", true, false)
      .expectState("?PRLIM:Material", true, true)
      .type("?PRLIM:ReportTitle", "Federal")
      .radio("?EmpRange")
      .type("?PRLIM:NameFrom", "105")
      .expect("?PRLIM:NameFrom", "Smith, Ann B")
      .type("?PRLIM:NameTo", "999")
      .expect("?PRLIM:NameTo", "")
      .press("?OK");
  GLOBALREQUEST = 1;
  s.run(UpdateQuarterEndLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), "Quarter End");
  EXPECT_EQ(PRLIM.StateFederal.clip(), "F");
  EXPECT_EQ(int(PRLIM.Quarter), 4);
  EXPECT_EQ(int(PRLIM.W2Year), 2025);
  EXPECT_EQ(int(PRLIM.PrintInactive), 1);
  EXPECT_EQ(PRLIM.PrintOrder.clip(), "N");
  EXPECT_EQ(PRLIM.ReportType.clip(), "1");
  EXPECT_EQ(PRLIM.RefFrom.value().toString(), "14000");
  EXPECT_EQ(int(PRLIM.NonTaxDeductions), 12);
  EXPECT_EQ(long(PRLIM.BarColor), 14155735);
  EXPECT_EQ(long(PRLIM.ModifyDate), rt::date(2, 10, 2026));
  EXPECT_EQ(int(PRLIM.EmployeeFrom), 105);
  EXPECT_EQ(PRLIM.NameTo.clip(), "");
}

// A new setting is of the quarter of the year's last posted checks once that quarter is finished or
// its last month has posted checks; otherwise of the last quarter finished, with its year. On 17
// December with the week of 11 December posted: the fourth (the third was offered before). On 20
// January 2027 with the week of 15 January posted: still the fourth of 2026, the return due that
// month (the first of 2027 is not finished). On 30 March 2027 with the week of 27 March posted: the
// first, being closed. An unposted check, or a posted one dated in the next year, does not count; a
// year without posted checks keeps the last quarter finished.
TEST_F(QuarterLimitsTest, ANewSettingIsOfTheQuarterOfTheLastChecksWhenThatQuarterIsFinishedOrClosing) {
  co.open(PRTR.file());
  struct Check {
    long date;
    int paid;
  };
  struct Case {
    long today;
    std::vector<Check> checks;
    int quarter, year;
  } cases[] = {
      {rt::date(12, 17, 2026), {{rt::date(3, 6, 2026), 1}, {rt::date(12, 11, 2026), 1}}, 4, 2026},
      {rt::date(12, 17, 2026), {{rt::date(8, 28, 2026), 1}, {rt::date(12, 24, 2026), 0}, {rt::date(1, 2, 2027), 1}}, 3, 2026},
      {rt::date(12, 17, 2026), {{rt::date(5, 1, 2026), 1}}, 2, 2026},
      {rt::date(12, 17, 2026), {{rt::date(12, 26, 2025), 1}}, 3, 2026},   // none of 2026: the last quarter finished
      {rt::date(1, 20, 2027), {{rt::date(12, 18, 2026), 1}, {rt::date(1, 15, 2027), 1}}, 4, 2026},
      {rt::date(3, 30, 2027), {{rt::date(2, 26, 2027), 1}, {rt::date(3, 27, 2027), 1}}, 1, 2027},
  };
  for (const Case& c : cases) {
    rt::setTestClock(c.today, 1);
    for (db::File* f : {&PRTR.file(), &PRLIM.file()})
      if (db::set(*f))
        while (db::next(*f)) db::del(*f);
    for (const Check& k : c.checks)
      ASSERT_TRUE(co.addTransaction(0, 105, [&](PRTRANS_Record& t) {
        t.CheckDate = k.date;
        t.Paid = static_cast<std::uint8_t>(k.paid);
      }));
    ui::Script s;
    s.on("UpdateQuarterEndLimits")
        .expect("?PRLIM:W2Year", std::to_string(c.year))
        .type("?PRLIM:ReportTitle", "Federal")
        .press("?OK");
    GLOBALREQUEST = 1;
    s.run(UpdateQuarterEndLimits);
    ASSERT_EQ(s.failure(), "") << rt::month(c.today) << ": " << c.quarter;
    ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
    EXPECT_EQ(int(PRLIM.Quarter), c.quarter) << rt::month(c.today);
    EXPECT_EQ(int(PRLIM.W2Year), c.year) << rt::month(c.today);
  }
}

TEST_F(QuarterLimitsTest, TypeRulesAndTheChecksOfOk) {
  addSetting(1, "Mixed", "ABC", 0);
  // a federal setting whose hidden format is 5 saves; a local one cannot keep a month range
  ui::Script s;
  s.on("UpdateQuarterEndLimits")
      .expectState("?PRLIM:RefFrom", true, false)
      .radio("?Quarter5")
      .expectState("?PRLIM:W2Year", false, true)
      .radio("?TypeLocal")
      .expectState("?PRLIM:W2Filename", true, true)
      .expectState("?Quarter5", true, false)
      .expectState("?PRLIM:RefFrom", true, true)
      .radio("?TypeFederal")
      .press("?OK");
  GLOBALREQUEST = 2;
  ASSERT_TRUE(read(1));
  s.run(UpdateQuarterEndLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(read(1));
  EXPECT_EQ(int(PRLIM.Quarter), 1);
  EXPECT_EQ(PRLIM.StateFederal.clip(), "F");

  // a state health insurance report needs its state
  ui::Script t;
  t.on("UpdateQuarterEndLimits").radio("?TypeState").press("?OK").expectFocus("?PRLIM:StateID").press("?Cancel").answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = 2;
  t.run(UpdateQuarterEndLimits);
  ASSERT_EQ(t.failure(), "");
  ASSERT_TRUE(read(1));
  EXPECT_EQ(PRLIM.StateFederal.clip(), "F");
}

TEST_F(QuarterLimitsTest, ALockedSettingOfAnotherUserOpensDisabled) {
  addSetting(1, "Theirs", "XYZ", 1);
  ui::Script s;
  s.on("UpdateQuarterEndLimits")
      .expectState("?SettingsGroup", true, false)
      .expectState("?SaveAndPrint", true, true)
      .press("?Cancel");
  GLOBALREQUEST = 2;
  ASSERT_TRUE(read(1));
  s.run(UpdateQuarterEndLimits);
  EXPECT_EQ(s.failure(), "");
}

TEST_F(QuarterLimitsTest, ListKeysPrintAndTheOverLimitWindow) {
  // the hidden keys work on an empty list
  int ran941 = 0;
  cvnpr::RegisterExport("Update941Limits", "", [&] { ++ran941; });
  ui::Script e;
  e.on("BrowseQuarterEndLimits").key(ui::Key::Ctrl + ui::Key::Alt + 'P').press("?Print");
  e.answer("No Report Format Selected", "&OK");
  e.on("BrowseQuarterEndLimits").press("Close");
  e.run(BrowseQuarterEndLimits);
  ASSERT_EQ(e.failure(), "");
  EXPECT_EQ(ran941, 1);

  // a print runs the federal report; its over-limit entries open the window afterwards
  addSetting(3, "Federal", "ABC", 0);
  std::string filter;
  cvnpr::RegisterExport("PrintFedEndOfQuarter", "", [&] {
    filter = REPORTFILTER.clip();
    std::lock_guard lk(cvnpr::QuarterEndMutex());
    cvnpr::QuarterEnd().FutaOverLimitQueue = {{105, "Smith, Ann", rt::Decimal(250), {}, {}}};
  });
  ui::Script p;
  p.on("BrowseQuarterEndLimits").press("?Print");
  p.on("AdjustFUTA").expectRow("?List", 1, "105|Smith, Ann|250.00").close();
  p.on("BrowseQuarterEndLimits").press("Close");
  p.run(BrowseQuarterEndLimits);
  ASSERT_EQ(p.failure(), "");
  EXPECT_EQ(filter, "3");
  {
    std::lock_guard lk(cvnpr::QuarterEndMutex());
    cvnpr::QuarterEnd().FutaOverLimitQueue.clear();
  }
  // opened directly, it lists nothing
  ui::Script d;
  d.on("AdjustFUTA").expectRow("?List", 0, "0").close();
  d.run(AdjustFUTA);
  EXPECT_EQ(d.failure(), "");
}

// "User Defined" edits the setting's conditions on the employees' user-defined fields: a field number
// 1 to 15 and its value, one value per field, shown with the field's name.
void userDefinedConditions(QuarterLimitsTest& t, ui::Script::Mode mode, const std::string& picture) {
  t.co.open(USD.file());
  db::clear(USD.file());
  USD.File = "PREmp";
  USD.U3 = "Crew";
  ASSERT_TRUE(db::add(USD.file())) << rt::error();
  t.addSetting(3, "Federal fourth quarter", "ABC", 0);
  ui::Script s(mode);
  s.on("BrowseQuarterEndLimits").press("?Change");
  s.on("UpdateQuarterEndLimits").press("?UserDefined");
  auto on = s.on("BROWSELIMLISTUD");
  on.type("?Field", "16").type("?Value", "East").press("?Add");
  s.answer("User Defined", "OK");
  s.on("BROWSELIMLISTUD")
      .expectRows("?Conditions", {})
      .type("?Field", "3").type("?Value", "West").press("?Add")
      .type("?Field", "3").type("?Value", "East").press("?Add")
      .type("?Field", "5").type("?Value", "Union").press("?Add")
      .expectRows("?Conditions", {"3|Crew|East", "5||Union"});
  if (!picture.empty()) s.on("BROWSELIMLISTUD").expectWhole("?FieldPrompt").snapshot(picture);
  s.on("BROWSELIMLISTUD").choose("?Conditions", 2).press("?Remove").expectRows("?Conditions", {"3|Crew|East"}).press("Close");
  s.on("UpdateQuarterEndLimits").press("?Cancel");
  s.on("BrowseQuarterEndLimits").close();
  s.run(BrowseQuarterEndLimits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(s.stepsLeft(), 0u);
  t.co.open(LL.file());
  ASSERT_EQ(db::records(LL.file()), 1);
  db::set(LL.file());
  ASSERT_TRUE(db::next(LL.file()));
  EXPECT_EQ(LL.LimitFile.clip(), "PRLimits");
  EXPECT_EQ(static_cast<unsigned long>(LL.LimitID), 3u);
  EXPECT_EQ(LL.FieldName.clip(), "PREmpUD");
  EXPECT_EQ(static_cast<unsigned long>(LL.NumericValue), 3u);
  EXPECT_EQ(LL.StringValue.clip(), "East");
}

TEST_F(QuarterLimitsTest, UserDefinedConditions) { userDefinedConditions(*this, ui::Script::Mode::Headless, ""); }
TEST_F(QuarterLimitsTest, UserDefinedConditionsOnTheQtWidgets) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  userDefinedConditions(*this, ui::Script::Mode::Qt,
                        (std::filesystem::temp_directory_path() / "cvn_quarter_user_defined.png").string());
}

// The list, the form and the over-limit window as the Qt driver draws them: every caption whole,
// no field over another. Pictures under the temporary folder.
TEST_F(QuarterLimitsTest, TheWindowsDrawnUnderQt) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string png = (std::filesystem::temp_directory_path() / "cvn_quarter_").string();
  addSetting(3, "Federal fourth quarter", "ABC", 0);
  {
    std::lock_guard lk(cvnpr::QuarterEndMutex());
    cvnpr::QuarterEnd().FutaOverLimitQueue = {{105, "Smith, Ann", rt::Decimal(250), {}, {}}};
  }
  ui::Script s(ui::Script::Mode::Qt);
  s.on("BrowseQuarterEndLimits").snapshot(png + "list.png").press("?Change");
  s.on("UpdateQuarterEndLimits")
      .snapshot(png + "form.png")
      .radio("?TypeState")
      .expectWhole("?StatePrompt")
      .expectWhole("?AnnualLimitPrompt")
      .expectWhole("?LocalitiesPrompt")
      .expectWhole("?DayPrompt")
      .snapshot(png + "form_state.png")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.on("BrowseQuarterEndLimits").close();
  s.run(BrowseQuarterEndLimits);
  ASSERT_EQ(s.failure(), "");
  ui::Script f(ui::Script::Mode::Qt);
  f.on("AdjustFUTA").snapshot(png + "futa.png").close();
  f.run(AdjustFUTA);
  ASSERT_EQ(f.failure(), "");
  std::lock_guard lk(cvnpr::QuarterEndMutex());
  cvnpr::QuarterEnd().FutaOverLimitQueue.clear();
}

// A click on the colour sample opens the colour chooser on the bar colour: the colour chosen is kept
// and saved with the setting, a cancelled chooser leaves the colour as it was.
TEST_F(QuarterLimitsTest, TheColourSampleChoosesTheBarColour) {
  addSetting(1, "Bars", "ABC", 0);
  ASSERT_TRUE(read(1));
  PRLIM.BarColor = 0x00FF00;
  ASSERT_TRUE(db::put(PRLIM.file())) << rt::error();
  ui::Script s;
  s.on("UpdateQuarterEndLimits").press("?BarColorSample");
  s.colour(0x0000FF);
  s.on("UpdateQuarterEndLimits").press("?BarColorSample");
  s.cancelDialog();
  s.on("UpdateQuarterEndLimits").press("?OK");
  GLOBALREQUEST = 2;
  s.run(UpdateQuarterEndLimits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_FALSE(s.shown("has not been defined"));
  ASSERT_TRUE(read(1));
  EXPECT_EQ(long(PRLIM.BarColor), 0x0000FF);
}

}  // namespace
