// What the employee list stands on: Send To's targets, the exported procedures, the demo company.
#include <cstdlib>
#include <filesystem>

#include "cvnpr/employees/demo_company.h"
#include "platform/rt/files.h"
#include "platform/suite/clipboard.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class ServicesTest : public EmployeesTest {};

TEST_F(ServicesTest, SendToClipboardAndPrinter) {
  ASSERT_TRUE(addEmp(1, "Adams", "Al", 1, [](PREMP_Record& e) {
    e.SSN = 123456789;
    e.PayType = "Hourly";
  }));
  ASSERT_TRUE(addEmp(2, "Baker", "Bea", 0, [](PREMP_Record& e) { e.PayType = "Salary"; }));
  std::string spool = co.folder() + "/spool";
  ::setenv("CVN_PRINT_SPOOL", spool.c_str(), 1);
  ui::Script s;
  s.on("BrowsePREmp").press("?SendTo").popup("Copy to Clipboard").press("?SendTo").popup("Print")
      .press("?SendTo").cancelDialog().press("Close");
  s.run(BrowsePREmp);
  ::unsetenv("CVN_PRINT_SPOOL");
  ASSERT_TRUE(s.ok()) << s.failure();
  auto calls = data::sendToCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].target, data::SendToTarget::Clipboard);
  EXPECT_EQ(suite::clipboard().text(), calls[0].text);
  EXPECT_EQ(calls[0].text,
            "Employees\r\nEmployee Name\tID\tClassification\tExternal ID\tPhone\tEmail\tSSN\tPay Type\r\n"
            "Adams, Al\t1\t\t\t\t\t123-45-6789\tHourly\r\n"
            "Baker, Bea\t2\t\t\t\t\t000-00-0000\tSalary\r\n");
  EXPECT_EQ(calls[1].target, data::SendToTarget::Printer);
  EXPECT_TRUE(calls[1].ok);
  EXPECT_TRUE(rt::fileExists(calls[1].file)) << calls[1].file;
  EXPECT_EQ(calls[2].target, data::SendToTarget::None);
  EXPECT_FALSE(calls[2].ok);
}

TEST_F(ServicesTest, ExportedProceduresAndTheMissingOne) {
  bool found = false;
  for (const auto& e : cvnpr::Exports()) found = found || e.name == "BrowsePREmp";
  EXPECT_TRUE(found);
  EXPECT_TRUE(static_cast<bool>(cvnpr::FindExport("selectsuper")));
  EXPECT_TRUE(static_cast<bool>(cvnpr::FindExport("UpdatePREmp")));
  cvnpr::RegisterExport("UpdatePREmp", "", {});
  ui::Script s;
  s.run([] { EXPECT_FALSE(cvnpr::CallExport("UpdatePREmp")); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The Procedure UpdatePREmp has not been defined."));
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
}

TEST_F(ServicesTest, DemoCompanyShowsEveryStatusAndIsRepairedAtOpening) {
  std::string folder = co.folder() + "/demo";
  ASSERT_TRUE(rt::makeFolder(folder));
  std::string error;
  auto demo = cvnpr::OpenDemoCompany(folder, error);
  ASSERT_TRUE(demo) << error;
  ASSERT_TRUE(cvnpr::OpenDemoCompany(folder, error)) << error;   // a second call adds nothing
  auto previous = db::Database::current();
  db::Database::setCurrent(demo);
  USERID = "ADM";
  EXECPR = 1;   // ADM holds every right, the executive one too: the demo's executive is listed
  INIPATH = folder;
  ui::Script s;
  s.on("BrowsePREmp").press("?SendTo").popup(1).press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  auto names = sentNames();
  EXPECT_EQ(names.size(), 30u);
  EXPECT_NE(std::find(names.begin(), names.end(), "Smith, Bob Jr."), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Smith, Robert L."), names.end());
  ASSERT_TRUE(db::open(PRTT));
  db::clear(PRTT);
  PRTT.StateID = "UT";
  ASSERT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID));
  while (db::next(PRTT) && PRTT.StateID.clip() == "UT") EXPECT_NE(PRTT.TableID, 0) << PRTT.TableName.clip();
  db::close(PRTT);
  demo->disconnect();
  db::Database::setCurrent(previous);
}


// The windows' titles, icons and help topics as their templates give them.
TEST(EmployeeWindows, TitlesIconsAndHelpTopics) {
  (void)cvnpr::EmployeeListName;   // the employee windows' templates are linked in with the list
  struct Case {
    const char *label, *caption, *icon, *help;
  } cases[] = {
      {"P1$QUICKWINDOW", "Employees", "PR.ICO", "html/PR_Employees.htm"},
      {"P416$WINDOW", "Search the Employee File", "pr.ico", ""},
      {"P218$QUICKWINDOW", "Select a Superintendent", "jc.ico", "SelectSuper"},
      {"P233$WINDOW", "Password", "", ""},
  };
  for (const auto& c : cases) {
    auto w = ui::loadWindow("cvnpr$cvnpremp", c.label);
    ASSERT_TRUE(w) << c.label;
    EXPECT_EQ(w->caption, c.caption) << c.label;
    EXPECT_EQ(w->icon, c.icon) << c.label;
    EXPECT_EQ(w->help, c.help) << c.label;
  }
}

}  // namespace
}  // namespace emptest
