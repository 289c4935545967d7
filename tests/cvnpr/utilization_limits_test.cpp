// The saved utilization settings: the form's new setting and the controls of its type and basis, the
// classification it stores, and Print from the list through the dispatcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cvnpr/compliance/utilization.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class UtilizationLimitsTest : public ::testing::Test {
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
    for (db::File* f : {&PRLIM.file(), &USD.file(), &PRE.file(), &PRDET.file(), &PRTR.file(), &PRC.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(USD.file());
    USD.File = "PREmp";
    USD.U2 = "Craft Level";
    ASSERT_TRUE(db::add(USD.file())) << rt::error();
  }
  void TearDown() override { data::resetGlobals(); }
};

class UtilizationLimitsForm : public UtilizationLimitsTest,
                              public ::testing::WithParamInterface<ui::Script::Mode> {};

// A new setting is the combined report by certified codes; the orientation and SSN choices belong to
// the report by employee, the classification to the form; choosing workers comp codes clears the
// certified code range; the classification chosen is the employee field the form reads.
TEST_P(UtilizationLimitsForm, ANewSettingAndTheControlsOfItsChoices) {
  const bool qt = GetParam() == ui::Script::Mode::Qt;
  ui::Script s(GetParam());
  auto form = s.on("UpdateEEOLimits");
  form
      .expectState("?ClassificationList", false, true)
      .expectState("?PRLIM:Orientation", true, false)
      .expectState("?PRLIM:WCIDFrom", true, false)
      .type("?PRLIM:ReportTitle", "Monthly")
      .check("?PRLIM:SelectedCertID")
      .expectState("?PRLIM:CertIDFrom", true, true)
      .radio("?TypeEmployee")
      .expectState("?PRLIM:Orientation", true, true)
      .expectState("?PRLIM:IncludePersonalData", true, true)
      .radio("?TypeForm")
      .expectState("?PRLIM:Orientation", true, false)
      .expectState("?ClassificationList", true, true)
      .pick("?ClassificationList", "Craft Level")
      .radio("?BasisWC")
      .expectState("?PRLIM:SelectedCertID", true, false)
      .expectState("?PRLIM:SelectedWCID", true, true);
  if (qt)  // for a look by eye
    form.snapshot((std::filesystem::temp_directory_path() / "cvn_eeo_limits_qt.png").string());
  form.press("?OK");
  s.run([] {
    GLOBALREQUEST = 1;
    UpdateEEOLimits();
  });
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), "EEO");
  EXPECT_EQ(PRLIM.ReportType.clip(), "U");
  EXPECT_EQ(PRLIM.ReportBasedOn.clip(), "W");
  EXPECT_EQ(int(PRLIM.SelectedCertID), 0);
  EXPECT_EQ(PRLIM.Orientation.clip(), "L");
  EXPECT_EQ(int(PRLIM.Quarter), 2) << "the second user-defined field";
  EXPECT_EQ(PRLIM.UserID.clip(), "ABC");
}

INSTANTIATE_TEST_SUITE_P(Drivers, UtilizationLimitsForm,
                         ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt), [](const auto& i) {
                           return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless");
                         });

// Print from the list runs the highlighted setting's layout: types C and U the report by trade, S the
// one with overtime apart, E the one by employee; a setting without detail says so, once.
TEST_F(UtilizationLimitsTest, PrintFromTheList) {
  struct Case {
    const char* type;
    const char* run;
  } cases[] = {{"C", "PrintEEO"}, {"U", "PrintEEO"}, {"S", "PrintEEOS"}, {"E", "PrintEEOE"}, {"X", ""}};
  for (const Case& c : cases) {
    db::clear(PRLIM.file());
    ASSERT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = "EEO";
    PRLIM.ReportTitle = c.type;
    PRLIM.ReportType = c.type;
    PRLIM.ReportBasedOn = "C";
    ASSERT_TRUE(db::add(PRLIM.file()));
    ui::Script s;
    s.on("BrowseEEOLimits").press("?Print").press("?Close");
    if (*c.run) s.answer("NOTE...", "&OK");
    s.run(BrowseEEOLimits);
    ASSERT_EQ(s.failure(), "") << c.type;
    std::string opened;
    for (const std::string& t : s.transcript())
      if (t.rfind("open PrintEEO", 0) == 0) opened += t.substr(5);
    EXPECT_EQ(opened, c.run) << c.type;
    EXPECT_EQ(s.shown("There is no detail within the specified limits."), *c.run != 0) << c.type;
    ASSERT_TRUE(db::del(PRLIM.file()));
  }
}

}  // namespace
