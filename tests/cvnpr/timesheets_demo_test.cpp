// The demo company's batch of this pay period and its timesheets, opened in the timesheet form.
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

TEST(TimesheetDemo, BatchOfThisPeriodWithHourlyAndSalariedTimesheets) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  const std::string folder = co.folder() + "/demo";
  ASSERT_TRUE(rt::makeFolder(folder));
  std::string error;
  auto demo = cvnpr::OpenDemoCompany(folder, error);
  ASSERT_TRUE(demo) << error;
  auto previous = db::Database::current();
  db::Database::setCurrent(demo);
  struct Restore {  // the test company is current again whatever fails below
    std::shared_ptr<db::Database> was, demo;
    ~Restore() {
      demo->disconnect();
      db::Database::setCurrent(was);
      data::resetGlobals();
    }
  } restore{previous, demo};
  USERID = "ADM";
  INIPATH = folder;
  {  // jobs with wage rates of the certified job, and equipment to log time on
    for (db::File* f : {&JCH.file(), &JCW.file(), &EQH.file(), &EQC.file()}) fw::access(*f).Open();
    EXPECT_EQ(db::records(JCH.file()), 4);   // two of the setup's, two for time entry
    EXPECT_EQ(db::records(JCW.file()), 2);
    EXPECT_EQ(db::records(EQH.file()), 3);
    EXPECT_EQ(db::records(EQC.file()), 6);
    for (db::File* f : {&JCH.file(), &JCW.file(), &EQH.file(), &EQC.file()}) fw::access(*f).Close();
  }
  {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRE.file()}) fw::access(*f).Open();
    // The batch of this week's time, beside the demo's other batches.
    bool found = false;
    db::set(PRB.file());
    while (!found && db::next(PRB.file())) found = PRB.Description.clip() == cvnpr::kDemoTsBatchDescription;
    ASSERT_TRUE(found);
    const std::string batch = std::to_string(PRB.BatchID);
    int hourly = 0, salaried = 0;
    unsigned long firstHourly = 0;
    db::set(PRTH.file());
    std::vector<unsigned long> ids;
    while (db::next(PRTH.file()))
      if (PRTH.BatchID.clip() == batch) ids.push_back(PRTH.TimesheetID);
    for (unsigned long id : ids) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
      EXPECT_EQ(rt::weekday(static_cast<long>(PRTH.EndDate)), 6);   // a Saturday
      PRE.EmployeeID = PRTH.EmployeeID;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      const auto t = cvnpr::SumTimesheetLines(id, nullptr);
      if (PRE.PayType == "Salary") {
        ++salaried;
        EXPECT_EQ(t.grossPay, (PRE.YearlySalary.value() / rt::Decimal(26)).round(2));
      } else {
        ++hourly;
        if (!firstHourly) firstHourly = id;
        EXPECT_EQ(t.regHours, rt::Decimal(40));
        EXPECT_EQ(t.ovtHours, rt::Decimal(2));
      }
    }
    EXPECT_EQ(hourly, 6);
    EXPECT_EQ(salaried, 2);
    // the first hourly timesheet opens on its batch's weekly grid with its week
    ui::Script s;
    s.on("UpdatePRTimHd").expect("?GTREGHOURS", "    40.00").expect("?GTOVTHOURS", "     2.00").press("?OK");
    const auto batchID = PRB.BatchID;
    s.run([firstHourly, batchID] {
      fw::access(PRB.file()).Open();
      fw::access(PRTH.file()).Open();
      PRB.BatchID = batchID;
      db::get(PRB.KEYBATCHID);
      PRTH.TimesheetID = static_cast<std::uint32_t>(firstHourly);
      db::get(PRTH.KEYTIMESHEETID);
      GLOBALREQUEST = 2;
      UpdatePRTimHd();
      fw::access(PRTH.file()).Close();
      fw::access(PRB.file()).Close();
    });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(cvnpr::SumTimesheetLines(firstHourly, nullptr).regHours, rt::Decimal(40));   // written back unchanged
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRE.file()}) fw::access(*f).Close();
  }
}

}  // namespace
}  // namespace tstest
