// The proof listing's saved settings: the list's owner and lock rules and Print, the form's rules.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/batches/batches.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/preview.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/launch.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/framework/report_settings.h"
#include "platform/ui/template.h"
#include "tests/fixtures/company.h"

CVN_WINDOW_TEMPLATES(testlimits, "testlimits", R"TPL(
window LIST "W-2 Printing" at(0,0,300,200)
  list at(4,4,292,166) use(?List) format("160L(2)|M~Report Title~@s40@50L(2)|M~User ID~@s10@60L(2)|M~Modify Date~@d2b@")
  button "&Insert" at(4,178,30,16) use(?Insert)
  button "&Change" at(36,178,30,16) use(?Change)
  button "&Delete" at(68,178,30,16) use(?Delete)
  button "" at(100,178,20,16) use(?Favorite) icon("Fave.ico")
  button "" at(122,178,20,16) use(?Duplicate) icon("copy.ico")
  button "&Print" at(148,178,42,16) use(?Print) alrt(MouseRight)
  button "Close" at(206,178,42,16) use(?Close) std(close)
end
)TPL")

namespace {

class ProofLimitsTest : public ::testing::Test {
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
    ASSERT_TRUE(co.addUser("XYZ"));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann"));
    co.open(PRLIM.file());
    co.open(LL.file());
    report::PrinterSetup ps;
    ps.spoolFolder = co.folder() + "/spool";
    report::setPrinterSetup(ps);
  }
  void TearDown() override {
    report::setPrinterSetup({});
    data::resetGlobals();
  }

  void addSetting(unsigned long id, const char* title, const char* owner, int locked, const char* report = cvnpr::kTimeProofReport) {
    db::clear(PRLIM.file());
    PRLIM.LimitID = id;
    PRLIM.Report = report;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = owner;
    PRLIM.Locked = static_cast<std::uint8_t>(locked);
    PRLIM.ModifyDate = rt::date(1, 2, 2026);
    PRLIM.PrintOrder = "I";
    ASSERT_TRUE(db::add(PRLIM.file())) << rt::error();
  }
  bool settingExists(unsigned long id) {
    PRLIM.LimitID = id;
    return db::get(PRLIM.KEYLIMITID);
  }
  void addListValue(unsigned long id, unsigned long value) {
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = id;
    LL.FieldName = "EmployeeID";
    LL.NumericValue = value;
    ASSERT_TRUE(db::add(LL.file()));
  }
};

TEST_F(ProofLimitsTest, DeleteHonoursTheOwnersLock) {
  struct Case {
    const char* owner;
    int locked;
    bool deleted;
  } cases[] = {{"XYZ", 1, false}, {"OLD", 1, true}, {"XYZ", 0, true}, {"ABC", 1, true}};
  unsigned long id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.owner) + (c.locked ? " locked" : ""));
    db::empty(PRLIM.file());
    addSetting(++id, "Weekly", c.owner, c.locked);
    ui::Script s;
    s.on("BrowseTimeProofLimits").press("?Delete");
    if (c.deleted) s.answer("Confirm Delete", "&Yes");
    else s.answer("Report Cannot Be Deleted", "&OK");
    s.on("BrowseTimeProofLimits").press("Close");
    s.run(BrowseTimeProofLimits);
    ASSERT_EQ(s.failure(), "");
    EXPECT_EQ(settingExists(id), !c.deleted);
    EXPECT_EQ(s.shown("This report is locked and can only be modified or deleted by user XYZ."), !c.deleted);
  }
}

TEST_F(ProofLimitsTest, PrintNeedsASettingRepairsAMissingIdAndTheDirectPrintLeavesPreviewOn) {
  addSetting(1, "Other report", "ABC", 0, "W2");
  ui::Script s;
  s.on("BrowseTimeProofLimits").press("?Print");
  s.answer("No Report Format Selected", "&OK");
  s.on("BrowseTimeProofLimits").press("Close");
  s.run(BrowseTimeProofLimits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_TRUE(s.shown("This report cannot be printed without first creating"));

  addSetting(0, "Weekly", "ABC", 0);   // stored without an id: printing gives it the next one
  ui::Script p;
  p.on("BrowseTimeProofLimits").key(ui::Key::MouseRight, "?Print");
  p.popup("Print Report Directly to Default Printer");
  p.answer("Nothing to Print...", "&Ok");   // no batch is tagged
  p.on("BrowseTimeProofLimits").press("Close");
  p.run(BrowseTimeProofLimits);
  ASSERT_EQ(p.failure(), "");
  EXPECT_TRUE(p.shown("The primary file has no records!"));
  EXPECT_EQ(GLO.PRINTPREVIEW, 1);
  EXPECT_EQ(REPORTFILTER.clip(), "2");
  EXPECT_TRUE(settingExists(2));
  EXPECT_FALSE(settingExists(0));
}

TEST_F(ProofLimitsTest, FormLoadsDefaultsFollowsFromAndSaveAndPrintKeepsTheDate) {
  addSetting(5, "Weekly", "ABC", 0);
  addListValue(5, 7);
  addListValue(5, 8);
  PRLIM.LimitID = 5;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  ui::Script s;
  s.on("UpdateTimeProofLimits")
      .press("?LoadDefaults")
      .answer("Confirm Loading Default Limits", "&Yes")
      .on("UpdateTimeProofLimits")
      .radio("Range")
      .type("?PRLIM:EmployeeFrom", "7")
      .post(ui::Event::Selected, "?PRLIM:EmployeeTo")
      .expect("?PRLIM:EmployeeTo", "    7")
      .press("?SaveAndPrint")
      .answer("Nothing to Print...", "&Ok")
      .on("UpdateTimeProofLimits")
      .press("?Cancel");   // what Save and Print stored is nothing to lose: no question
  GLOBALREQUEST = 2;
  s.run(UpdateTimeProofLimits);
  ASSERT_EQ(s.failure(), "");
  PRLIM.LimitID = 5;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "Weekly");
  EXPECT_EQ(PRLIM.PrintOrder.clip(), "E");
  EXPECT_EQ(static_cast<int>(PRLIM.SelectedEmployees), 1);
  EXPECT_EQ(static_cast<int>(PRLIM.EmployeeTo), 7);
  EXPECT_EQ(static_cast<long>(PRLIM.ModifyDate), rt::date(1, 2, 2026));   // only OK dates the row
  LL.LimitFile = "PRLimits";
  LL.LimitID = 5;
  LL.FieldName = "";
  ASSERT_TRUE(db::set(LL.KEYLIMIT, LL.KEYLIMIT));
  EXPECT_FALSE(db::next(LL.file()) && LL.LimitID == 5);   // the employee list went with the defaults
}

// Load Defaults lets the value lists go only with the defaults saved: Cancel brings the setting back
// whole, lists and all.
TEST_F(ProofLimitsTest, LoadDefaultsThenCancelKeepsTheValueLists) {
  addSetting(5, "Weekly", "ABC", 0);
  addListValue(5, 7);
  addListValue(5, 8);
  PRLIM.LimitID = 5;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  ui::Script s;
  s.on("UpdateTimeProofLimits")
      .press("?LoadDefaults")
      .answer("Confirm Loading Default Limits", "&Yes")
      .on("UpdateTimeProofLimits")
      .press("?Cancel")
      .answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = 2;
  s.run(UpdateTimeProofLimits);
  ASSERT_EQ(s.failure(), "");
  int kept = 0;
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = 5;
  LL.FieldName = "";
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file()) && LL.LimitID == 5) ++kept;
  EXPECT_EQ(kept, 2);
}

// Save and Print stores a new setting; the form then changes that row, so OK saves it again without
// a second row or a duplicate key.
TEST_F(ProofLimitsTest, SaveAndPrintOfANewSettingLeavesTheFormChangingIt) {
  ui::Script s;
  s.on("UpdateTimeProofLimits")
      .type("?PRLIM:ReportTitle", "Friday Run")
      .press("?SaveAndPrint")
      .answer("Nothing to Print...", "&Ok")
      .on("UpdateTimeProofLimits")
      .type("?PRLIM:ReportTitle", "Friday Run Two")
      .press("?OK");
  GLOBALREQUEST = fw::InsertRecord;
  s.run(UpdateTimeProofLimits);
  ASSERT_EQ(s.failure(), "");
  EXPECT_FALSE(s.shown("Duplicate")) << s.messages().back().text;
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(db::records(PRLIM.file()), 1);
  ASSERT_TRUE(db::set(PRLIM.file()) && db::next(PRLIM.file()));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "Friday Run Two");
}

TEST_F(ProofLimitsTest, AnotherUsersLockedSettingOpensReadOnly) {
  addSetting(6, "Theirs", "XYZ", 1);
  struct Case {
    const char* user;
    bool readOnly;
  } cases[] = {{"ABC", true}, {"XYZ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    USERID = c.user;
    PRLIM.LimitID = 6;
    ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
    ui::Script s;
    s.on("UpdateTimeProofLimits").check("?PRLIM:PriorYear").press("?Cancel");
    GLOBALREQUEST = 2;
    s.run(UpdateTimeProofLimits);
    EXPECT_EQ(s.failure().find("is disabled") != std::string::npos, c.readOnly) << s.failure();
  }
}

// Help and F1 on the limits form open its topic once each.
TEST_F(ProofLimitsTest, HelpOpensTheFormsTopic) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  ui::Script s;
  s.on("UpdateTimeProofLimits").press("Help").key(ui::Key::F1).press("?Cancel");
  GLOBALREQUEST = 1;
  s.run(UpdateTimeProofLimits);
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::string page = "file://" + co.folder() +
                           "/help/html/PR_Timesheet_Proof_Listing.htm#pr_insert_or_change_a_timesheet_proof_listing_screen";
  const auto req = launcher.requests();
  ASSERT_EQ(req.size(), 2u);
  EXPECT_EQ(req[0].file, page);
  EXPECT_EQ(req[1].file, page);
}

TEST_F(ProofLimitsTest, JobEntryTakesTheFirstLettersOfAnOpenActiveJobsName) {
  co.open(JCH.file());
  struct Job {
    const char* id;
    const char* name;
    int closed, active;
  } jobs[] = {{"1001", "Harbor Bridge", 0, 1}, {"1002", "Harbor Tunnel", 0, 1}, {"1003", "Harbor Old", 1, 1},
              {"1004", "Harbor Idle", 0, 0}, {"2001", "Mill Road", 0, 1}};
  for (const Job& j : jobs) {
    db::clear(JCH.file());
    JCH.JobID = j.id;
    JCH.JobName = j.name;
    JCH.Closed = static_cast<std::uint8_t>(j.closed);
    JCH.Active = static_cast<std::uint8_t>(j.active);
    ASSERT_TRUE(db::add(JCH.file()));
  }
  std::vector<std::string> offered;
  cvnpr::RegisterExport("SELECTJOBBYNAME", "", [&] {
    offered.clear();
    for (long i = 1; i <= RXQUEUE.records(); ++i) offered.push_back(RXQUEUE.row(i).Text.clip());
    RXQUEUE->Text = "1002 - Harbor Tunnel";   // the user picks the second
  });
  addSetting(9, "Jobs", "ABC", 0);
  PRLIM.IncludeJobs = 1;
  ASSERT_TRUE(db::put(PRLIM.file()));
  ui::Script s;
  s.on("UpdateTimeProofLimits")
      .check("?PRLIM:SelectedJobs")
      .type("?PRLIM:JobFrom", "har")
      .expect("?PRLIM:JobFrom", "1002")
      .type("?PRLIM:JobTo", "mill")
      .expect("?PRLIM:JobTo", "2001")
      .press("?OK");
  GLOBALREQUEST = 2;
  s.run(UpdateTimeProofLimits);
  cvnpr::RegisterExport("SELECTJOBBYNAME", "", {});
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(offered, (std::vector<std::string>{"1001 - Harbor Bridge", "1002 - Harbor Tunnel"}));
  PRLIM.LimitID = 9;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.JobFrom.clip(), "1002");
  EXPECT_EQ(PRLIM.JobTo.clip(), "2001");
  EXPECT_EQ(static_cast<long>(PRLIM.ModifyDate), rt::today());
}

TEST_F(ProofLimitsTest, TitleLetterCaseIsChosenFromThePopupAndKept) {
  std::vector<std::string> asked;
  fw::setLetterCaseService([&](std::string_view request) {
    asked.emplace_back(request);
    return std::string();   // nothing kept yet: the entry's own case decides
  });
  addSetting(4, "weekly", "ABC", 0);
  ui::Script s;
  s.on("UpdateTimeProofLimits").key(ui::Key::MouseRight, "?PRLIM:ReportTitle");
  s.popup(3);   // ALL CAPS
  s.on("UpdateTimeProofLimits").type("?PRLIM:ReportTitle", "night shift").press("?OK");
  GLOBALREQUEST = 2;
  s.run(UpdateTimeProofLimits);
  fw::setLetterCaseService({});
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(asked, (std::vector<std::string>{"000ReportTitle", "UPRReportTitle"}));
  PRLIM.LimitID = 4;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "NIGHT SHIFT");
}

TEST_F(ProofLimitsTest, FavouritesOncePerUserDuplicatesWithoutListsAndOneSettingMode) {
  (void)testlimits_templates();
  co.open(ML.file());
  addSetting(3, "Year End With A Long Title Of Forty Char", "XYZ", 1, "W2");
  addListValue(3, 7);
  fw::LimitsListDesc d;
  d.procedure = "BrowseW2Limits";
  d.templateFile = "testlimits";
  d.label = "LIST";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = "W2";
  d.currentUser = "ABC";
  d.favourites = &ML.file();
  d.favouriteName = "P/R W2 Report";
  ui::Script s;
  s.on("BrowseW2Limits").press("?Favorite").answer("Report Added", "&OK");
  s.on("BrowseW2Limits").press("?Favorite").answer("Report Already Added", "&OK");
  s.on("BrowseW2Limits").press("?Duplicate").press("Close");
  s.run([&] { fw::BrowseLimits(d); });
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(db::records(ML.file()), 1);
  ASSERT_TRUE(db::set(ML.file()) && db::next(ML.file()));
  EXPECT_EQ(static_cast<unsigned long>(ML.LimitID), 3u);
  EXPECT_EQ(ML.UserID.clip(), "ABC");
  EXPECT_EQ(ML.ReportName.clip(), "P/R W2 Report");
  // the copy: a new id, the title cut to 40, the current user's, unlocked, dated today, no value list
  EXPECT_EQ(db::records(PRLIM.file()), 2);
  PRLIM.LimitID = 4;
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.ReportTitle.clip(), "Copy of Year End With A Long Title Of Fo");
  EXPECT_EQ(PRLIM.UserID.clip(), "ABC");
  EXPECT_EQ(static_cast<int>(PRLIM.Locked), 0);
  EXPECT_EQ(static_cast<long>(PRLIM.ModifyDate), rt::today());
  LL.LimitFile = "PRLimits";
  LL.LimitID = 4;
  LL.FieldName = "";
  EXPECT_FALSE(db::set(LL.KEYLIMIT, LL.KEYLIMIT) && db::next(LL.file()) && LL.LimitID == 4);

  // one setting: the list shows it alone, without insert, delete or favourite
  d.onlyLimitID = 4;
  ui::Script one;
  one.on("BrowseW2Limits").press("?Insert");
  one.run([&] { fw::BrowseLimits(d); });
  EXPECT_NE(one.failure().find("is hidden"), std::string::npos) << one.failure();
}

}  // namespace
