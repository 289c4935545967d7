// The check register's saved settings through both drivers: the list's duplicate, favourites and one
// setting alone; the form's new row, its enable rules, descriptions, "To follows From", deduction list
// and Load Defaults.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/checks/check_register.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

class CheckRegisterLimits : public ::testing::TestWithParam<Mode> {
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
    for (db::File* f : {&SYS.file(), &GLL.file(), &LL.file(), &ML.file(), &GLM.file(), &GLF.file()}) co.open(*f);
    db::clear(SYS.file());
    SYS.PRChecking = "1000";
    ASSERT_TRUE(db::add(SYS.file()));
    db::clear(GLM.file());
    GLM.Account = "1000";
    GLM.Description = "Payroll Checking";
    ASSERT_TRUE(db::add(GLM.file()));
    db::clear(GLF.file());
    GLF.FiscalPeriod = 3;
    GLF.Description = "March 2026";
    ASSERT_TRUE(db::add(GLF.file()));
  }
  void TearDown() override { data::resetGlobals(); }

  void addSetting(unsigned long id, const std::string& title) {
    db::clear(GLL.file());
    GLL.LimitID = id;
    GLL.REPORT = cvnpr::kCheckRegisterReport;
    GLL.ReportTitle = title;
    GLL.USERID = "XYZ";
    GLL.LOCKED = 1;
    GLL.AccountFrom = "1000";
    GLL.SELECTEDREF = 1;
    ASSERT_TRUE(db::add(GLL.file())) << rt::error();
    db::clear(LL.file());
    LL.LimitFile = "GLLimits";
    LL.LimitID = id;
    LL.FieldName = "PRDed";
    LL.NumericValue = 3;
    ASSERT_TRUE(db::add(LL.file()));
  }
};

TEST_P(CheckRegisterLimits, ListDuplicatesAddsFavouritesOnceAndShowsOneSettingAlone) {
  const std::string title = "Quarterly reconciliation of payroll";   // 35 characters
  addSetting(5, title);
  ui::Script s(GetParam());
  s.on("BrowsePRCheckRegisterLimits").expectRows("?List", {title + "|XYZ"}).press("?Duplicate");
  s.on("BrowsePRCheckRegisterLimits").press("?Favorite");
  s.answer("Report Added", 1);
  s.on("BrowsePRCheckRegisterLimits").press("?Favorite");
  s.answer("Report Already Added", 1);
  s.on("BrowsePRCheckRegisterLimits").press("Close");
  s.run(BrowsePRCheckRegisterLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_EQ(db::records(GLL.file()), 2);
  GLL.LimitID = 6;
  ASSERT_TRUE(db::get(GLL.KEYLIMITID));
  EXPECT_EQ(GLL.ReportTitle.clip(), "Copy of " + title.substr(0, 32));
  EXPECT_EQ(GLL.USERID.clip(), "ABC");
  EXPECT_EQ(GLL.LOCKED, 0);
  EXPECT_EQ(long(GLL.MODIFYDATE), rt::today());
  EXPECT_EQ(db::records(LL.file()), 1);   // the copy's deduction list is empty
  ASSERT_EQ(db::records(ML.file()), 1);
  db::set(ML.file());
  ASSERT_TRUE(db::next(ML.file()));
  EXPECT_EQ(ML.FileName.clip(), "GLLimits");
  EXPECT_EQ(ML.ReportName.clip(), "P/R Check Register");

  GLOBALREPORTLIMIT = 5;
  ui::Script one(GetParam());
  one.on("BrowsePRCheckRegisterLimits")
      .expectRows("?List", {title + "|XYZ"})
      .expectState("?Insert", false, true)
      .expectState("?Delete", false, true)
      .expectState("?Favorite", false, true)
      .press("Close");
  one.run(BrowsePRCheckRegisterLimits);
  EXPECT_EQ(one.failure(), "");
}

TEST_P(CheckRegisterLimits, FormFillsANewSettingAndKeepsItsRules) {
  ui::Script s(GetParam());
  s.on("BrowsePRCheckRegisterLimits").press("?Insert");
  s.on("UpdatePRCheckRegisterLimits")
      .expect("?GLL:AccountFrom", "1000")
      .expect("?AccountDescription", "Payroll Checking")
      .expectState("?GLL:FPFROM", true, false)
      .type("?GLL:ReportTitle", "Year to date")
      .check("?GLL:SELECTEDFP")
      .type("?GLL:FPFROM", "3")
      .expect("?FPFromDescription", "March 2026")
      .press("?GLL:FPTO")
      .expect("?GLL:FPTO", "   3")
      .expect("?FPToDescription", "March 2026")
      .check("?GLL:SELECTEDREF")
      .press("?EditList");
  s.on("UPDATELIMLIST").type("?Value", "9").press("?Add").press("Close");
  s.on("UpdatePRCheckRegisterLimits").press("&OK");
  s.on("BrowsePRCheckRegisterLimits").press("?Change");
  s.on("UpdatePRCheckRegisterLimits").press("?LoadDefaults");
  s.answer("Confirm Loading Default Limits", "&Yes");
  s.on("UpdatePRCheckRegisterLimits").expect("?GLL:AccountFrom", "").press("&OK");
  s.on("BrowsePRCheckRegisterLimits").press("Close");
  s.run(BrowsePRCheckRegisterLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_EQ(db::records(GLL.file()), 1);
  db::set(GLL.file());
  ASSERT_TRUE(db::next(GLL.file()));
  EXPECT_EQ(GLL.REPORT.clip(), "PR Check Register");
  EXPECT_EQ(GLL.ReportTitle.clip(), "Year to date");
  EXPECT_EQ(GLL.USERID.clip(), "ABC");
  EXPECT_EQ(GLL.AccountFrom.clip(), "");   // Load Defaults leaves the account blank
  EXPECT_EQ(GLL.SELECTEDFP, 0);
  EXPECT_EQ(long(GLL.MODIFYDATE), 0);      // the form does not date the row
  // the deduction list stays, under the setting's id
  ASSERT_EQ(db::records(LL.file()), 1);
  db::set(LL.file());
  ASSERT_TRUE(db::next(LL.file()));
  EXPECT_EQ(LL.LimitFile.clip(), "GLLimits");
  EXPECT_EQ(static_cast<unsigned long>(LL.LimitID), static_cast<unsigned long>(GLL.LimitID));
  EXPECT_EQ(static_cast<unsigned long>(LL.NumericValue), 9u);
}

INSTANTIATE_TEST_SUITE_P(Modes, CheckRegisterLimits, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
