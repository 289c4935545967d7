// The audit settings list and form of both kinds through the scripted window driver: a new setting's
// defaults, the choices each report type shows, "Non-Job Timesheets" closing the job group, the refusal
// of job timesheets without a cost type, and each list showing only its own kind.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/audits/audits.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class AuditSettings : public ::testing::Test {
 protected:
  testfx::Company co;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    DATAPATH = co.folder();
    INIPATH = co.folder();
    USERID = "ABC";
    ASSERT_TRUE(co.addUser("ABC"));
    co.open(PRLIM.file());
  }
  void TearDown() override { data::resetGlobals(); }
  // The one stored setting of a kind (false when there is none or more than one).
  static bool stored(const char* report) {
    int n = 0;
    db::clear(PRLIM.file());
    db::set(PRLIM.file());
    PRLIMITS_Record found{};
    while (db::next(PRLIM.file()))
      if (PRLIM.Report.clip() == report) found = PRLIM.record(), ++n;
    if (n == 1) PRLIM.record() = found;
    return n == 1;
  }
};

// The form's rules through both drivers: what passes headless is what a person gets on the widgets.
class AuditSettingsForm : public AuditSettings, public ::testing::WithParamInterface<ui::Script::Mode> {};

TEST_P(AuditSettingsForm, ANewSettingTakesItsKindsDefaultsAndTheFormsRules) {
  ui::Script s(GetParam());
  s.on("BrowseWCAuditLimits").press("?Insert");
  s.on("UpdateWCAuditLimits")
      .type("?PRLIM:ReportTitle", "Year End")
      // the audit by job: no payment dates, no employee detail, no 30-day version
      .expectState("?PRLIM:IncludeEquipment", false, true)
      .expectState("?PRLIM:PriorYear", false, true)
      .expectState("?PRLIM:PrintInactive", false, true)
      .radio("?TypeEmployee")
      .expectState("?PRLIM:IncludeEquipment", true, true)
      .expectState("?PRLIM:PriorYear", true, true)
      .expect("?DatesGroup", "Period End Dates")
      .check("?PRLIM:PriorYear")
      .expect("?DatesGroup", "Payment Dates")
      .radio("?TypeState")
      .expectState("?PRLIM:PrintInactive", true, true)
      .expectState("?PRLIM:IncludeEquipment", false, true)
      .expect("?DatesGroup", "Timesheet Dates")
      // non-job timesheets clear the cost types and close the job group
      .radio("?IncludeNonJob")
      .expectState("?JobGroup", true, false)
      .radio("?IncludeJob")
      .expectState("?JobGroup", true, true)
      .press("?OK")
      .answer("NOTE...", "&OK")
      .check("?PRLIM:Labor")
      .press("?OK");
  s.on("BrowseWCAuditLimits").press("Close");
  s.run(BrowseWCAuditLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(stored("WC Audit"));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "Year End");
  EXPECT_EQ(PRLIM.UserID.clip(), "ABC");
  EXPECT_EQ(int(PRLIM.WCReportType), 3);
  EXPECT_EQ(int(PRLIM.Quarter), 2);
  EXPECT_EQ(int(PRLIM.PriorYear), 1);   // hidden boxes keep their values
  EXPECT_EQ(int(PRLIM.Labor), 1);
  EXPECT_EQ(int(PRLIM.Material) + PRLIM.Subcontract + PRLIM.Equipment + PRLIM.General + PRLIM.Burden, 0);
  EXPECT_EQ(PRLIM.Orientation.clip(), "P");
  bool refused = false;
  for (const auto& m : s.messages())
    refused |= m.text == "If you want to print job timesheets only, you must select some cost types";
  EXPECT_TRUE(refused);
}

INSTANTIATE_TEST_SUITE_P(Modes, AuditSettingsForm, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& info) { return info.param == ui::Script::Mode::Qt ? "Qt" : "Headless"; });

TEST_F(AuditSettings, TheLiabilityListKeepsItsOwnSettingsWithItsOwnDefaults) {
  ui::Script s;
  s.on("BrowseLBAuditLimits").press("?Insert");
  s.on("UpdateLBAuditLimits")
      .type("?PRLIM:ReportTitle", "Liability")
      .radio("?TypeEmployee")
      .expect("?DatesGroup", "Timesheet Dates")
      .press("?OK");
  s.on("BrowseLBAuditLimits").expectRow("?List", 0, "1").press("Close");
  s.run(BrowseLBAuditLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(stored("LB Audit"));
  EXPECT_EQ(int(PRLIM.WCReportType), 2);
  EXPECT_EQ(int(PRLIM.Quarter), 1);
  EXPECT_EQ(int(PRLIM.Labor) + PRLIM.Material + PRLIM.Subcontract + PRLIM.Equipment + PRLIM.General + PRLIM.Burden, 6);
  // the workers compensation list does not show it
  ui::Script w;
  w.on("BrowseWCAuditLimits").expectRow("?List", 0, "0").press("Close");
  w.run(BrowseWCAuditLimits);
  EXPECT_EQ(w.failure(), "");
}

// Load Defaults of a workers compensation setting lets its employee list and user-defined criteria go
// with the other limits once the defaults are saved; Cancel brings them back. A liability setting keeps
// its lists.
TEST_F(AuditSettings, LoadDefaultsDropsTheWorkersCompListsOnlyWhenSaved) {
  co.open(LL.file());
  struct Case {
    const char* report;
    const char* form;
    const char* close;
    bool listsKept;
  } cases[] = {{"WC Audit", "UpdateWCAuditLimits", "?OK", false},
               {"WC Audit", "UpdateWCAuditLimits", "?Cancel", true},
               {"LB Audit", "UpdateLBAuditLimits", "?OK", true}};
  unsigned long id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.report) + " " + c.close);
    ++id;
    db::clear(PRLIM.file());
    PRLIM.LimitID = id;
    PRLIM.Report = c.report;
    PRLIM.ReportTitle = "Crew A";
    PRLIM.UserID = "ABC";
    PRLIM.WCReportType = 3;
    PRLIM.Quarter = 1;
    PRLIM.SelectedEmployees = 2;
    PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = PRLIM.Burden = 1;
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
    for (const char* list : {"EmployeeID", "PREmpUD"}) {
      db::clear(LL.file());
      LL.LimitFile = "PRLimits";
      LL.LimitID = id;
      LL.FieldName = list;
      LL.NumericValue = 2;
      LL.StringValue = "CREW A";
      ASSERT_TRUE(db::add(LL.file())) << rt::error();
    }
    PRLIM.LimitID = id;
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    ui::Script s;
    s.on(c.form).press("?LoadDefaults").answer("Confirm Loading Default Limits", "&Yes").on(c.form).press(c.close);
    if (std::string(c.close) == "?Cancel") s.answer("Confirm Cancel", "&Yes");
    GLOBALREQUEST = 2;
    s.run(c.form[6] == 'W' ? UpdateWCAuditLimits : UpdateLBAuditLimits);
    ASSERT_EQ(s.failure(), "");
    int rows = 0;
    db::clear(LL.file());
    if (db::set(LL.file()))
      while (db::next(LL.file())) rows += LL.LimitID == id;
    EXPECT_EQ(rows, c.listsKept ? 2 : 0);
  }
}

}  // namespace
