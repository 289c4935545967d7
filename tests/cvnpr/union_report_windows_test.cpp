// The saved settings of the union reports through both drivers: the month-end form's defaults and its
// report format rule, the weekly form's union range, and printing from the month-end list.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

class UnionReportWindows : public ::testing::TestWithParam<Mode> {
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
    for (db::File* f : {&PRLIM.file(), &ML.file(), &PRUH.file()}) co.open(*f);
    for (auto [id, name] : {std::pair<int, const char*>{1, "Carpenters"}, {2, "Electricians"}}) {
      db::clear(PRUH.file());
      ASSERT_TRUE(db::primeAutoNumber(PRUH.KEYRECORDID));
      PRUH.UnionID = static_cast<std::uint16_t>(id);
      PRUH.Description = name;
      ASSERT_TRUE(db::add(PRUH.file())) << rt::error();
    }
  }
  void TearDown() override { data::resetGlobals(); }
};

// A new month-end setting is a summary grouped by employee ("By Fringe" only with "Detail") and sorted by
// employee ID, in portrait, by period end dates; switching back to "Summary" groups by employee again.
TEST_P(UnionReportWindows, MonthEndFormDefaultsAndReportFormat) {
  ui::Script s(GetParam());
  s.on("BrowsePRUnionReportLimits").press("?Insert");
  s.on("UpdatePRUnionReportLimits")
      .expectState("?ByFringe", true, false)
      .expectState("?PRLIM:FPFrom", true, false)
      .type("?PRLIM:ReportTitle", "March Fringes")
      .radio("?FormatDetail")
      .expectState("?ByFringe", true, true)
      .radio("?ByFringe")
      .radio("?FormatSummary")
      .expectState("?ByFringe", true, false)
      .radio("?UnionRange")
      .expectState("?PRLIM:FPFrom", true, true)
      .expectState("?EditUnionList", true, false)
      .press("?OK");
  s.on("BrowsePRUnionReportLimits").expectRows("?List", {"March Fringes|ABC"}).press("Close");
  s.run(BrowsePRUnionReportLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), cvnpr::kUnionMonthEndReport);
  EXPECT_EQ(PRLIM.ReportType.clip(), "S");
  EXPECT_EQ(PRLIM.PrintOrder.clip(), "E");
  EXPECT_EQ(PRLIM.ReportBasedOn.clip(), "N");  // one of the sort's choices: "By Employee ID"
  EXPECT_EQ(PRLIM.Orientation.clip(), "P");
  EXPECT_EQ(PRLIM.Groups.clip(), "Period End Date");
  EXPECT_EQ(int(PRLIM.SelectedFP), 1);
}

// The weekly form: an accepted union From is the To as well, and both show their unions' names.
TEST_P(UnionReportWindows, WeeklyFormUnionRange) {
  ui::Script s(GetParam());
  s.on("BrowsePRWeeklyUnionReportLimits").press("?Insert");
  s.on("UpdatePRWeeklyUnionReportLimits")
      .type("?PRLIM:ReportTitle", "Weekly")
      .radio("?UnionRange")
      .type("?PRLIM:FPTo", "2")
      .type("?PRLIM:FPFrom", "1")
      .expect("?PRLIM:FPTo", "  1")
      .expect("?UnionFromName", "Carpenters")
      .expect("?UnionToName", "Carpenters")
      .press("?OK");
  s.on("BrowsePRWeeklyUnionReportLimits").expectRows("?List", {"Weekly|ABC"}).press("Close");
  s.run(BrowsePRWeeklyUnionReportLimits);
  ASSERT_EQ(s.failure(), "");
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.Report.clip(), cvnpr::kUnionWeeklyReport);
  EXPECT_EQ(int(PRLIM.FPFrom), 1);
  EXPECT_EQ(int(PRLIM.FPTo), 1);
}

// Print on the month-end list starts the report the setting asks for: a summary here, into its PDF.
TEST_P(UnionReportWindows, MonthEndListPrintsTheSummary) {
  db::clear(PRLIM.file());
  PRLIM.LimitID = 7;
  PRLIM.Report = cvnpr::kUnionMonthEndReport;
  PRLIM.ReportTitle = "Summary";
  PRLIM.UserID = "ABC";
  PRLIM.ReportType = "S";
  PRLIM.PrintOrder = "E";
  ASSERT_TRUE(db::add(PRLIM.file()));
  ui::Script s(GetParam());
  s.on("BrowsePRUnionReportLimits").press("?Print");
  s.on("PRINTPREVIEW").press("?Close");
  s.on("BrowsePRUnionReportLimits").press("Close");
  s.run(BrowsePRUnionReportLimits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(PDFFILENAME.clip(), co.folder() + "/Union Summary Report.pdf");
}

INSTANTIATE_TEST_SUITE_P(Modes, UnionReportWindows, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
