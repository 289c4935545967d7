// The single-day hourly line form driven by scripts: a job line with its completed cost code and
// defaulted codes, a ledger line with its account warnings, and the OK refusals that keep the entries.
#include <filesystem>

#include "cvnpr/timesheets/hours_entered.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/launch.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/ui/template.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class LineFormTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    for (const char* t : {"PREMP", "PRSTWC", "PRSTLIAB", "PRSTATE", "JCHEADER", "JCCOST", "PRSHIFT", "EQHEADER", "ARCUST"})
      ASSERT_TRUE(co.open(t)) << t;
    COSTCODELEN = 5;
    JOBIDLEN = 3;
    ACCNUMLEN[0] = 4, ACCNUMLEN[1] = 2, ACCNUMLEN[2] = 2;
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) {
      e.WComp = "5403", e.WCompState = "CA", e.TaxState = "CA", e.UnempState = "CA";
      e.RegularRate = 20, e.OvertimeRate = 30, e.PremiumRate = 40;
      e.VacType = "H", e.VacEarned = 4;
    }));
    db::clear(PRSW.file());
    PRSW.StateID = "CA", PRSW.WCID = "8810", PRSW.EmployerRate = 1.5;
    ASSERT_TRUE(db::add(PRSW.file()));
    struct J { const char* id; int closed, active; };
    for (J j : {J{"100", 0, 1}, J{"200", 1, 1}}) {
      db::clear(JCH.file());
      JCH.JobID = j.id, JCH.JobName = std::string("Job ") + j.id;
      JCH.Closed = static_cast<std::uint8_t>(j.closed), JCH.Active = static_cast<std::uint8_t>(j.active);
      ASSERT_TRUE(db::add(JCH.file()));
    }
    struct C { const char* code; int inactive; const char* budget; };
    for (C c : {C{"01000L", 0, "1000"}, C{"02000L", 1, "0"}}) {
      db::clear(JCC.file());
      JCC.RecordID = std::string("100       ") + std::string(c.code, 5) + "     L   ";
      JCC.JobID = "100", JCC.CostCode = c.code, JCC.Description = "Framing", JCC.WCID = "8810";
      JCC.Inactive = static_cast<std::uint8_t>(c.inactive);
      rt::Decimal v;
      rt::Decimal::parse(c.budget, v), JCC.Budget = v;
      JCC.CostToDate = 900;
      ASSERT_TRUE(db::add(JCC.file()));
    }
    for (const char* a : {"50000000", "60000000", "12100000", "39000000"}) {
      db::clear(GLM.file());
      GLM.Account = a, GLM.Description = std::string("Account ") + a;
      ASSERT_TRUE(db::add(GLM.file()));
    }
    db::clear(SYS.file());
    SYS.RetentionReceivable = "12100000", SYS.CurrentEarnings = "39000000", SYS.VacationPay = "60000000";
    ASSERT_TRUE(db::add(SYS.file()));
    ASSERT_TRUE(addHeader(40, 7));
    db::clear(PRB.file());
    PRB.BatchID = 3;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
    PRB.DefaultDetailType = "G/L Account";
    PRB.DefaultTimesheetDate = 1;
    PRB.WarnOverBudget = 1;
    ASSERT_TRUE(db::put(PRB.file()));
    cvnpr::CertifiedRateSource = 'J';
    cvnpr::LineMemory() = {};
  }

  // Opens the form with `request` on the script's thread (timesheet 40 of employee 7 in batch 3).
  static void open(int request, unsigned long detailID = 0, void (*form)() = UpdatePRTimDetDaily,
                   unsigned long timesheet = 40, int employee = 7) {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = static_cast<std::uint32_t>(timesheet);
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = static_cast<std::uint16_t>(employee);
    db::get(PRE.KEYEMPLOYEEID);
    db::clear(PRTD.file());
    if (detailID) {
      PRTD.DetailID = static_cast<std::uint32_t>(detailID);
      db::get(PRTD.KEYDETAILID);
    }
    GLOBALREQUEST = request;
    form();
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  }
  PRTIMDET_Record onlyLine() {
    db::clear(PRTD.file());
    PRTD.TimesheetID = 40;
    EXPECT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
    EXPECT_TRUE(db::next(PRTD.file()));
    return PRTD.record();
  }
};

TEST_F(LineFormTest, JobLineTakesItsCodesAndPay) {
  ui::Script s;
  s.on("UpdatePRTimDetDaily")
      .pick("?PRTD:DetailType", "Job")
      .type("?PRTD:JobID", "200").answer("Job is Closed", "OK").expect("?PRTD:JobID", "")   // refused, cleared
      .type("?PRTD:JobID", "1").expect("?DISTRIBUTION1", "Job 100")                          // completed to 100
      .type("?PRTD:CostCode", "02000").answer("Cannot Select Inactive Cost Code", "OK").expect("?PRTD:CostCode", "")
      .type("?PRTD:CostCode", "01000").expect("?PRTD:CostCode", "01000L").expect("?DISTRIBUTION2", "Framing")
      .type("?PRTD:RegHours", "8")
      .type("?PRTD:OvtHours", "1")
      .press("?OK").answer("Confirm Over-Budget", "&No")        // 900 + 190 > 1000: kept open
      .type("?PRTD:OvtHours", "0")
      .press("?OK").answer("Confirm Over-Budget", "&Yes");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(cvnpr::RecalcTotals.load(), 1);
  const PRTIMDET_Record l = onlyLine();
  EXPECT_EQ(l.JobID.clip(), "100");
  EXPECT_EQ(l.CostCode.clip(), "01000L");
  EXPECT_EQ(l.WCID.clip(), "8810");            // the cost code's workers compensation code
  EXPECT_DOUBLE_EQ(l.WCEmplrRate, 1.5);
  EXPECT_EQ(l.RegEarnings.value(), rt::Decimal(160));
  EXPECT_EQ(int(l.RecordType), 1);
  EXPECT_EQ(int(l.BatchID), 3);
  EXPECT_EQ(static_cast<long>(l.Date), kEnd);
  EXPECT_EQ(cvnpr::LineMemory().lastLineDate, kEnd);
}

TEST_F(LineFormTest, LedgerLineWarningsRatesAndOverchargeQuestion) {
  ui::Script s;
  s.on("UpdatePRTimDetDaily")
      .type("?PRTD:GLAccount", "121").answer("Control Account Entered", "OK")
      .expect("?PRTD:GLAccount", "12100000")                                   // warned, kept
      .type("?PRTD:GLAccount", "39").answer("Current Earnings Account Entered", "OK")
      .expect("?PRTD:GLAccount", "")                                           // refused
      .type("?PRTD:GLAccount", "6").expect("?DISTRIBUTION1", "Account 60000000")
      .type("?PRTD:RegRate", "25")                                             // overtime 37.50, premium 50.00
      .type("?PRTD:OvtRate", "0.2")                                            // a factor: 2 x 25
      .type("?PRTD:RegHours", "8")
      .press("?OK").answer("Confirm Vacation Overcharge", "&No")               // 8 > 4 accrued: kept open
      .press("?OK").answer("Confirm Vacation Overcharge", "&Yes");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(s.shown("for Retention Receivable."));
  EXPECT_TRUE(s.shown("This employee has 4 hours of vacation pay accrued.  Are you sure|you want to save this timesheet with 8 hours of vacation pay?"));
  const PRTIMDET_Record l = onlyLine();
  EXPECT_EQ(l.GLAccount.clip(), "60000000");
  EXPECT_DOUBLE_EQ(l.RegRate, 25);
  EXPECT_DOUBLE_EQ(l.OvtRate, 50);
  EXPECT_DOUBLE_EQ(l.PremiumRate, 50);
  EXPECT_EQ(l.RegEarnings.value(), rt::Decimal(200));
  EXPECT_EQ(l.WCID.clip(), "5403");
  EXPECT_DOUBLE_EQ(l.WCEmplrRate, 0);          // no rate row for the employee's code
}

TEST_F(LineFormTest, NoHoursAndMissingAccount) {
  {  // a new line without hours is dropped; with an unknown account OK refuses and keeps the entries
    ui::Script s;
    s.on("UpdatePRTimDetDaily").press("?OK");
    s.run([] { open(1); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(db::records(PRTD.file()), 0);
  }
  ASSERT_TRUE(addLine(40, 1, kEnd, "8", "0", 20, "0", "G/L Account"));
  const unsigned long id = PRTD.DetailID;
  {  // clearing a stored line's hours is not saved as if nothing changed
    ui::Script s;
    s.on("UpdatePRTimDetDaily")
        .type("?PRTD:RegHours", "0")
        .press("?OK").answer("No Hours Entered", "OK")
        .type("?PRTD:RegHours", "6")
        .press("?OK").answer("Invalid GL Account Entered", "OK")   // the stored 5000 is no account
        .press("?Cancel").answer("Confirm Cancel", "&Yes");
    s.run([id] { open(2, id); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(onlyLine().RegHours.value(), rt::Decimal(8));   // unchanged
    EXPECT_EQ(cvnpr::RepeatInsert.load(), 0);
  }
}

// Help and F1 open the topic of the line form, F1 that of its codes dialog, once each.
TEST_F(LineFormTest, HelpOpensTheTopicOfTheFormAndItsCodesDialog) {
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  ui::Script s;
  s.on("UpdatePRTimDetDaily").press("Help").key(ui::Key::F1).press("?ChangeTaxButton");
  s.on("UpdatePRTimDetDaily2").key(ui::Key::F1).press("?OK");
  s.on("UpdatePRTimDetDaily").close();
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const std::string form = "file://" + co.folder() +
                           "/help/html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_daily_timesheet_entry";
  const auto req = launcher.requests();
  ASSERT_EQ(req.size(), 3u);
  EXPECT_EQ(req[0].file, form);
  EXPECT_EQ(req[1].file, form);
  EXPECT_EQ(req[2].file, "file://" + co.folder() + "/help/UpdatePRTimDetDeduct");
}

TEST_F(LineFormTest, CodesDialogRefreshesRatesAndTheCraftResetsPay) {
  for (const char* t : {"PRWC", "PRCERT"}) ASSERT_TRUE(co.open(t)) << t;
  db::clear(PRWC.file());
  PRWC.WCID = "8810";
  ASSERT_TRUE(db::add(PRWC.file()));
  db::clear(PRC.file());
  PRC.CertifiedID = "CARP", PRC.RegularRate = 33, PRC.OvertimeRate = 49.5, PRC.PremiumRate = 66;
  ASSERT_TRUE(db::add(PRC.file()));
  for (const char* st : {"CA", "NV"}) {
    db::clear(PRS.file());
    PRS.StateID = st;
    ASSERT_TRUE(db::add(PRS.file()));
  }
  cvnpr::CertifiedRateSource = 'C';
  int picked = 0;
  cvnpr::RegisterExport("BrowsePRWC", "", [&picked] {   // the user picks 8810
    ++picked;
    PRWC.WCID = "8810";
    GLOBALRESPONSE = 1;
  });
  ui::Script s;
  s.on("UpdatePRTimDetDaily").type("?PRTD:GLAccount", "5").press("?ChangeTaxButton");
  s.on("UpdatePRTimDetDaily2")
      .type("?PRTD:WCID", "ZZZ").expect("?PRTD:WCID", "8810")          // not a code: picked from the list
      .type("?PRTD:WCState", "NV")                                     // no rate row there: no rates
      .type("?PRTD:CertID", "CARP")
      .press("?OK");
  s.on("UpdatePRTimDetDaily").type("?PRTD:RegHours", "8").press("?OK");
  s.run([] { open(1); });
  cvnpr::RegisterExport("BrowsePRWC", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(picked, 1);
  const PRTIMDET_Record l = onlyLine();
  EXPECT_EQ(l.WCID.clip(), "8810");
  EXPECT_EQ(l.WCState.clip(), "NV");
  EXPECT_DOUBLE_EQ(l.WCEmplrRate, 0);
  EXPECT_EQ(l.CertID.clip(), "CARP");
  EXPECT_DOUBLE_EQ(l.RegRate, 33);    // the craft's rate above the employee's 20
  EXPECT_DOUBLE_EQ(l.PremiumRate, 66);
  EXPECT_EQ(l.RegEarnings.value(), rt::Decimal(264));
}

// Job 300: open and active, with a tax state of its own and its own record of cost code 01000L, whose
// workers compensation code is 7777 and which has no budget.
void AddJob300() {
  db::clear(JCH.file());
  JCH.JobID = "300", JCH.JobName = "Job 300", JCH.Active = 1, JCH.TaxState = "NV";
  ASSERT_TRUE(db::add(JCH.file()));
  db::clear(JCC.file());
  JCC.RecordID = "300       01000     L   ";
  JCC.JobID = "300", JCC.CostCode = "01000L", JCC.Description = "Framing", JCC.WCID = "7777";
  ASSERT_TRUE(db::add(JCC.file()));
}

// A new job keeps a cost code it also has, and the cost code is accepted again against the new job
// when the user passes through it unchanged: the line takes the new job's codes.
TEST_F(LineFormTest, ANewJobHasTheCostCodeAcceptedAgain) {
  AddJob300();
  ui::Script s;
  s.on("UpdatePRTimDetDaily")
      .pick("?PRTD:DetailType", "Job")
      .type("?PRTD:JobID", "100").type("?PRTD:CostCode", "01000").expect("?PRTD:WCID", "8810")
      .type("?PRTD:JobID", "300").expect("?PRTD:CostCode", "01000L")
      .press("?PRTD:CostCode").type("?PRTD:RegHours", "8")   // into the cost code and out again by the mouse
      .expect("?PRTD:WCID", "7777")
      .press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  const PRTIMDET_Record l = onlyLine();
  EXPECT_EQ(l.JobID.clip(), "300");
  EXPECT_EQ(l.WCID.clip(), "7777");
  EXPECT_EQ(l.State.clip(), "NV");
}

// A new job line that takes the remembered job (and its cost code) as it opens holds no change of the
// clerk's: Cancel closes it without asking; a change typed afterwards is asked about.
TEST_F(LineFormTest, TheRememberedJobIsNoChangeToCancel) {
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  PRB.DefaultDetailType = "Job";
  ASSERT_TRUE(db::put(PRB.file()));
  for (const std::string& remembered : {std::string(), std::string("100       01000L")}) {
    cvnpr::LineMemory() = {};
    cvnpr::LineMemory().rememberedJob = "100";
    cvnpr::LineMemory().rememberedJobCostCode = remembered;
    ui::Script s;
    s.on("UpdatePRTimDetDaily").expect("?PRTD:JobID", "100").expect("?DISTRIBUTION1", "Job 100").press("?Cancel");
    s.run([] { open(1); });
    ASSERT_TRUE(s.ok()) << remembered << ": " << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(GLOBALRESPONSE, 2);

    ui::Script typed;
    typed.on("UpdatePRTimDetDaily").expect("?PRTD:JobID", "100").type("?PRTD:RegHours", "8")
        .press("?Cancel").answer("Confirm Cancel", "&Yes");
    typed.run([] { open(1); });
    ASSERT_TRUE(typed.ok()) << remembered << ": " << typed.failure();
    EXPECT_EQ(typed.stepsLeft(), 0u);
  }
  db::clear(PRTD.file());
  PRTD.TimesheetID = 40;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
  EXPECT_FALSE(db::next(PRTD.file()));   // nothing saved
}

// The job picker says which jobs a line cannot simply go on: closed ones and inactive ones.
TEST_F(LineFormTest, TheJobPickerMarksClosedAndInactiveJobs) {
  db::clear(JCH.file());
  JCH.JobID = "250", JCH.JobName = "Job 250", JCH.Active = 0;
  ASSERT_TRUE(db::add(JCH.file()));
  ui::Script s;
  s.on("BROWSEJCHEADER")
      .expectRow("?List", 0, "3")
      .expectRow("?List", 1, "100|Job 100|||")   // job, name, state, certified, status
      .expectRow("?List", 2, "200|Job 200|||Closed")
      .expectRow("?List", 3, "250|Job 250|||Inactive")
      .press("?Close");
  s.run([] {
    fw::access(JCH.file()).Open();
    db::clear(JCH.file());
    GLOBALREQUEST = 4;
    cvnpr::CallExport("BROWSEJCHEADER");
    fw::access(JCH.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

// The default state shows the tax state a job line takes from its job.
TEST_F(LineFormTest, TheJobsTaxStateIsShownAsTheDefaultState) {
  AddJob300();
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  PRB.ChangeDefaultState = 1;
  ASSERT_TRUE(db::put(PRB.file()));
  ui::Script s;
  s.on("UpdatePRTimDetDaily")
      .expect("?DEFAULTSTATE", "CA")
      .pick("?PRTD:DetailType", "Job")
      .type("?PRTD:JobID", "300").type("?PRTD:CostCode", "01000")
      .expect("?PRTD:State", "NV").expect("?DEFAULTSTATE", "NV")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

// A cost code made inactive after the line was stored: OK on the salary, other-pay and job line forms
// refuses it, and the change is not saved.
TEST_F(LineFormTest, CostCodeMadeInactiveIsRefusedByOk) {
  ASSERT_TRUE(co.open("PROTHER"));
  db::clear(JCC.file());
  JCC.RecordID = "100       01000     L   ";
  ASSERT_TRUE(db::get(JCC.KEYRECORDID));
  JCC.Inactive = 1, JCC.Budget = rt::Decimal();
  ASSERT_TRUE(db::put(JCC.file()));
  struct Case { const char* window; void (*form)(); int recordType; };
  for (Case c : {Case{"UpdatePRTimDetSalary", UpdatePRTimDetSalary, 6}, Case{"UpdatePRTimDetOther", UpdatePRTimDetOther, 4},
                 Case{"UpdatePRTimDetJob", UpdatePRTimDetJob, 1}}) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(addLine(40, c.recordType, kEnd, "8", "0", 20, "160", "Job", "100"));
    PRTD.CostCode = "01000L";
    ASSERT_TRUE(db::put(PRTD.file()));
    const unsigned long id = PRTD.DetailID;
    ui::Script s;
    s.on(c.window)
        .type("?PRTD:RegHours", "6")
        .press("?OK").answer("Cannot Select Inactive Cost Code", "OK")
        .press("?Cancel").answer("Confirm Cancel", "&Yes");
    s.run([id, c] { open(2, id, c.form); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_TRUE(s.shown("Cost Code 01000L - Framing|has been marked inactive."));
    const PRTIMDET_Record l = onlyLine();
    EXPECT_EQ(l.RegHours.value(), rt::Decimal(8));   // not saved
    EXPECT_EQ(l.CostCode.clip(), "01000L");
    ASSERT_TRUE(db::del(PRTD.file()));
  }
}

// While a single-day or salary line is edited the timesheet's totals follow each change of hours,
// rates and amount.
TEST_F(LineFormTest, RunningTotalsFollowTheEdits) {
  cvnpr::SetGrandTotals({});
  ui::Script s;
  s.on("UpdatePRTimDetDaily")
      .type("?PRTD:GLAccount", "5")
      .type("?PRTD:RegRate", "25")     // no hours yet: the gross pay stays
      .type("?PRTD:RegHours", "8")     // 8 x 25.00
      .type("?PRTD:OvtHours", "2")     // 2 x 37.50
      .type("?PRTD:RegRate", "30")     // 8 x 5.00 more
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  cvnpr::TimesheetGrandTotals t = cvnpr::GrandTotals();
  EXPECT_EQ(t.regHours, rt::Decimal(8));
  EXPECT_EQ(t.ovtHours, rt::Decimal(2));
  EXPECT_EQ(t.grossPay, rt::Decimal(315));

  ASSERT_TRUE(co.addEmployee(9, "Lee", "Kim", 1, [](PREMP_Record& e) {
    e.PayType = "Salary", e.YearlySalary = 52000, e.PayPeriods = 26, e.HoursPerPayPeriod = 80;
  }));
  ASSERT_TRUE(addHeader(41, 9));
  cvnpr::SetGrandTotals({});
  ui::Script salary;
  salary.on("UpdatePRTimDetSalary")
      .press("?Retrieve")                     // 2,000.00: a retrieved amount moves nothing
      .type("?PRTD:RegHours", "70")           // 80 before
      .type("?PRTD:OvtHours", "10")
      .type("?PRTD:Amount", "2100")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  salary.run([] { open(1, 0, UpdatePRTimDetSalary, 41, 9); });
  ASSERT_TRUE(salary.ok()) << salary.failure();
  EXPECT_EQ(salary.stepsLeft(), 0u);
  t = cvnpr::GrandTotals();
  EXPECT_EQ(t.regHours, rt::Decimal(-10));
  EXPECT_EQ(t.ovtHours, rt::Decimal(10));
  EXPECT_EQ(t.grossPay, rt::Decimal(100));   // hours leave a salary's gross pay alone
}

TEST_F(LineFormTest, DeductionLineKeepsItsDeductionWhole) {
  struct D { int number; const char* name; };
  for (D d : {D{1, "Union Dues"}, D{2, "Uniforms"}, D{300, "Tool Loan"}}) {
    db::clear(PRD.file());
    PRD.DedNumber = static_cast<std::uint16_t>(d.number), PRD.Description = d.name;
    ASSERT_TRUE(db::add(PRD.file()));
  }
  ui::Script s;
  s.on("UpdatePRTimDetDeduct")
      .expect("?PRTD:DedNumber", "    2").expect("?DEDUCTIONDESC", "Uniforms")   // the first of 3, 2, 1 defined
      .type("?PRTD:GLAccount", "5").type("?PRTD:DedNumber", "300").expect("?DEDUCTIONDESC", "Tool Loan")
      .press("?OK")                                                           // no amount: kept open
      .type("?PRTD:Amount", "-25")
      .press("?OK");
  s.run([] { open(1, 0, UpdatePRTimDetDeduct); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  const PRTIMDET_Record l = onlyLine();
  EXPECT_EQ(int(l.RecordType), 5);
  EXPECT_EQ(int(l.DedNumber), 300);
  EXPECT_EQ(l.Amount.value(), rt::Decimal(-25));
  EXPECT_EQ(l.GLAccount.clip(), "50000000");
  EXPECT_EQ(l.State.clip(), "CA");
}

TEST_F(LineFormTest, JobLineChecksItsEmployee) {
  ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob", 0));   // inactive
  db::clear(PRTHJ.file());
  PRTHJ.JobID = "100", PRTHJ.BatchID = "3", PRTHJ.JobTimesheetID = 77, PRTHJ.LastTimesheetDate = kEnd - 2;
  ASSERT_TRUE(db::add(PRTHJ.file()));
  ui::Script s;
  s.on("UpdatePRTimDetJob")
      .type("?PRTD:CostCode", "01000").type("?PRTD:RegHours", "8")
      .press("?OK").answer("Employee Required", "OK")                         // no employee: not saved
      .type("?ENTEREDEMPLOYEE", "brow").answer("Inactive Employee", "OK").expect("?ENTEREDEMPLOYEE", "")
      .type("?ENTEREDEMPLOYEE", "smi").expect("?ENTEREDEMPLOYEE", "7").expect("?PRE:FullName", "Ann Smith")
      .press("?OK").answer("Confirm Over-Budget", "&Yes");
  s.run([] {
    for (db::File* f : {&PRB.file(), &PRTHJ.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTHJ.JobTimesheetID = 77;
    db::set(PRTHJ.file());
    db::next(PRTHJ.file());
    db::clear(PRTD.file());
    GLOBALREQUEST = 1;
    UpdatePRTimDetJob();
    for (db::File* f : {&PRB.file(), &PRTHJ.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  EXPECT_EQ(db::records(PRTD.file()), 1);
  db::set(PRTD.file());
  ASSERT_TRUE(db::next(PRTD.file()));
  EXPECT_EQ(int(PRTD.EmployeeID), 7);
  EXPECT_EQ(static_cast<unsigned long>(PRTD.JobTimesheetID), 77ul);
  EXPECT_EQ(int(PRTD.BatchID), 3);                         // the job timesheet's batch
  EXPECT_EQ(static_cast<long>(PRTD.Date), kEnd - 2);
  EXPECT_EQ(PRTD.CostCode.clip(), "01000L");
  EXPECT_EQ(PRTD.WCID.clip(), "8810");
  EXPECT_EQ(PRTD.RegEarnings.value(), rt::Decimal(160));
}

TEST_F(LineFormTest, JobLineTakesPrevailingRatesBeforeAnyTimesheetWindowOpened) {
  ASSERT_TRUE(co.open("PRUNTABL"));
  db::clear(PRUT.file());
  PRUT.TableID = 5, PRUT.RegularRate = 31, PRUT.OvertimeRate = 46.5, PRUT.PremiumRate = 62;
  ASSERT_TRUE(db::add(PRUT.file()));
  db::clear(JCC.file());
  JCC.RecordID = "100       01000     L   ";
  ASSERT_TRUE(db::get(JCC.KEYRECORDID));
  JCC.UnionTable = 5;
  ASSERT_TRUE(db::put(JCC.file()));
  db::clear(PRTHJ.file());
  PRTHJ.JobID = "100", PRTHJ.BatchID = "3", PRTHJ.JobTimesheetID = 78, PRTHJ.LastTimesheetDate = kEnd;
  ASSERT_TRUE(db::add(PRTHJ.file()));
  cvnpr::CertifiedRateSource = ' ';   // no employee timesheet window has opened in this process
  ui::Script s;
  s.on("UpdatePRTimDetJob")
      .type("?ENTEREDEMPLOYEE", "7").type("?PRTD:CostCode", "01000").type("?PRTD:RegHours", "2").press("?OK");
  s.run([] {
    for (db::File* f : {&PRB.file(), &PRTHJ.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    db::set(PRTHJ.file());
    db::next(PRTHJ.file());
    db::clear(PRTD.file());
    GLOBALREQUEST = 1;
    UpdatePRTimDetJob();
    for (db::File* f : {&PRB.file(), &PRTHJ.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  db::set(PRTD.file());
  ASSERT_TRUE(db::next(PRTD.file()));
  EXPECT_EQ(int(PRTD.FRTable), 5);
  EXPECT_DOUBLE_EQ(PRTD.RegRate, 31);   // the union table's rate above the employee's 20.00
  EXPECT_EQ(PRTD.RegEarnings.value(), rt::Decimal(62));
}

// A job timesheet's line, opened before any employee timesheet, and its equipment take certified
// rates from where the company says: here the class table.
TEST_F(LineFormTest, JobLineAndItsEquipmentTakeTheCompanysRateSource) {
  for (const char* t : {"PRCERT", "JCWAGE", "PRUNTABL"}) ASSERT_TRUE(co.open(t)) << t;
  db::set(SYS.file());
  ASSERT_TRUE(db::next(SYS.file()));
  SYS.CertRateSource = 1;
  ASSERT_TRUE(db::put(SYS.file()));
  JCH.JobID = "100";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  JCH.Certified = 1;
  ASSERT_TRUE(db::put(JCH.file()));
  db::clear(JCC.file());
  JCC.RecordID = "100       01000     L   ";
  ASSERT_TRUE(db::get(JCC.KEYRECORDID));
  JCC.CertID = "CARP", JCC.Budget = rt::Decimal();
  ASSERT_TRUE(db::put(JCC.file()));
  struct R { const char* cls; double rate; };
  for (R r : {R{"CARP", 33}, R{"OPER", 45}}) {
    db::clear(PRC.file());
    PRC.CertifiedID = r.cls, PRC.RegularRate = r.rate;
    ASSERT_TRUE(db::add(PRC.file()));
  }
  db::clear(JCW.file());   // the job's wage rates, which this company does not use
  ASSERT_TRUE(db::primeAutoNumber(JCW.KEYRECORDID));
  JCW.JobID = "100", JCW.CertID = "CARP", JCW.RegularRate = 50;
  ASSERT_TRUE(db::add(JCW.file()));
  db::clear(EQH.file());
  EQH.EquipmentID = "EX", EQH.Active = 1, EQH.CertID = "OPER";
  ASSERT_TRUE(db::add(EQH.file()));
  db::clear(PRTHJ.file());
  PRTHJ.JobID = "100", PRTHJ.BatchID = "3", PRTHJ.JobTimesheetID = 78, PRTHJ.LastTimesheetDate = kEnd;
  ASSERT_TRUE(db::add(PRTHJ.file()));
  cvnpr::CertifiedRateSource = ' ';   // no employee timesheet window has opened in this process
  ui::Script s;
  s.on("UpdatePRTimDetJob")
      .type("?ENTEREDEMPLOYEE", "7").type("?PRTD:CostCode", "01000")
      .expect("?PRTD:CertID", "CARP").expect("?PRTD:RegRate", " 33.0000")
      .type("?PRTD:RegHours", "2").press("?Equipment");
  s.on("LogEquipmentTime").type("?PRTD:EquipmentUsed", "EX").press("?OK");
  s.on("UpdatePRTimDetJob").expect("?PRTD:CertID", "OPER").expect("?PRTD:RegRate", " 45.0000").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] {
    for (db::File* f : {&PRB.file(), &PRTHJ.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    db::set(PRTHJ.file());
    db::next(PRTHJ.file());
    db::clear(PRTD.file());
    GLOBALREQUEST = 1;
    UpdatePRTimDetJob();
    for (db::File* f : {&PRB.file(), &PRTHJ.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(LineFormTest, SalaryLineSpreadsItsAmountOverTheHours) {
  ASSERT_TRUE(co.addEmployee(9, "Lee", "Kim", 1, [](PREMP_Record& e) {
    e.PayType = "Salary", e.YearlySalary = 52000, e.PayPeriods = 26, e.HoursPerPayPeriod = 80;
  }));
  ASSERT_TRUE(addHeader(41, 9));
  ui::Script s;
  s.on("UpdatePRTimDetSalary")
      .press("?Retrieve")                                 // 52,000.00 over 26 periods
      .type("?PRTD:GLAccount", "5").type("?PRTD:OvtHours", "20")
      .press("?OK");
  s.run([] { open(1, 0, UpdatePRTimDetSalary, 41, 9); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  db::clear(PRTD.file());
  PRTD.TimesheetID = 41;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
  ASSERT_TRUE(db::next(PRTD.file()));
  EXPECT_EQ(int(PRTD.RecordType), 6);
  EXPECT_EQ(PRTD.Amount.value(), rt::Decimal(2000));
  EXPECT_EQ(PRTD.RegEarnings.value(), rt::Decimal(1600));   // 80 of 100 hours at 20.00
  EXPECT_EQ(PRTD.OvtEarnings.value(), rt::Decimal(400));
  EXPECT_DOUBLE_EQ(PRTD.OvtRate, 20);
  EXPECT_EQ(PRTD.Description.clip(), "Salary");
  EXPECT_EQ(PRTD.RegHours.value(), rt::Decimal(80));        // the employee's hours of a pay period
}

TEST_F(LineFormTest, GridRowsAddedChangedAndDuplicatesRefused) {
  std::vector<cvnpr::PRTempQRow> rows;
  cvnpr::ALLOWOVERTIME = 1;   // the timesheet's "Allow Overtime"
  ui::Script s;
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS2", "8").type("?QOVTHOURS2", "1").press("?OkButton");
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS3", "8")
      .press("?OkButton").answer("Duplicate Timesheet Found", "OK")            // same distribution as row 1
      .type("?PRTD:GLAccount", "6").press("?OkButton").answer("Confirm Vacation Overcharge", "&Yes");
  s.on("UpdatePRTempQ").expectFocus("?QREGHOURS1")
      .type("?QREGHOURS4", "6").press("?OkButton");                                // row 1 changed, not its own duplicate
  s.run([&rows] {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 40;
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    cvnpr::TimesheetGrid grid;
    grid.Load(1, true);
    PRTD.DetailID = 4242;   // the timesheet form's current line
    for (int i = 0; i < 2; ++i) {
      cvnpr::EntryAction = 'I';
      grid.editing = 0;
      UpdatePRTempQ();
    }
    cvnpr::EntryAction = 'C';
    grid.editing = 1;
    UpdatePRTempQ();
    rows = grid.rows;
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line.GLAccount.clip(), "50000000");
  EXPECT_EQ(rows[0].regHours[1], rt::Decimal(8));
  EXPECT_EQ(rows[0].ovtHours[1], rt::Decimal(1));
  EXPECT_EQ(rows[0].regHours[3], rt::Decimal(6));
  EXPECT_EQ(rows[1].line.GLAccount.clip(), "60000000");
  EXPECT_EQ(rows[1].regHours[2], rt::Decimal(8));
  EXPECT_DOUBLE_EQ(rows[1].line.RegRate, 20);      // the employee's rate
  EXPECT_EQ(rows[0].distribution, "50000000-Account 50000000");
  EXPECT_EQ(static_cast<unsigned long>(PRTD.DetailID), 4242ul);   // the caller's line buffer given back
}

// The withholding state is part of a row's distribution: the same account worked in the employee's
// state (CA) on Monday and in Kentucky on Tuesday is two rows; a third row in CA again on the account
// is the first one's duplicate.
TEST_F(LineFormTest, GridRowsOfOneAccountInTwoStatesAreTwoRows) {
  db::clear(PRS.file());
  PRS.StateID = "KY";
  ASSERT_TRUE(db::add(PRS.file()));
  std::vector<cvnpr::PRTempQRow> rows;
  ui::Script s;
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS2", "8").press("?OkButton");
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS3", "8").press("?ChangeTaxButton");
  s.on("UpdatePRTempQ2").expect("?PRTD:State", "CA").type("?PRTD:State", "KY").press("?OK");
  s.on("UpdatePRTempQ").expect("?PRTD:State", "KY").press("?OkButton");
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS4", "8")
      .press("?OkButton").answer("Duplicate Timesheet Found", "OK").press("?Cancel");
  s.run([&rows] {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 40;
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    cvnpr::TimesheetGrid grid;
    grid.Load(1, true);
    for (int i = 0; i < 3; ++i) {
      cvnpr::EntryAction = 'I';
      grid.editing = 0;
      UpdatePRTempQ();
    }
    rows = grid.rows;
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line.GLAccount.clip() + " " + rows[0].line.State.clip(), "50000000 CA");
  EXPECT_EQ(rows[1].line.GLAccount.clip() + " " + rows[1].line.State.clip(), "50000000 KY");
  EXPECT_EQ(rows[1].regHours[2], rt::Decimal(8));
}

// Opens the weekly row editor for a new row of timesheet `timesheet` and hands back the grid's rows.
std::vector<cvnpr::PRTempQRow> AddWeeklyRow(ui::Script& s, unsigned long timesheet = 40, void (*form)() = UpdatePRTempQ) {
  std::vector<cvnpr::PRTempQRow> rows;
  s.run([&rows, timesheet, form] {
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = static_cast<std::uint32_t>(timesheet);
    db::get(PRTH.KEYTIMESHEETID);
    PRE.EmployeeID = 7;
    db::get(PRE.KEYEMPLOYEEID);
    cvnpr::TimesheetGrid grid;
    grid.Load(form == UpdatePRTempQ14 ? 2 : 1, true);
    cvnpr::EntryAction = 'I';
    grid.editing = 0;
    form();
    rows = grid.rows;
    for (db::File* f : {&PRB.file(), &PRTH.file(), &PRE.file(), &PRTD.file()}) fw::access(*f).Close();
  });
  return rows;
}

// A new grid row starts with the employee's certified class unless the company keeps it off new lines.
TEST_F(LineFormTest, GridRowTakesTheEmployeesClassUnlessTheCompanyKeepsItOff) {
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.Certified = "CARP";
  ASSERT_TRUE(db::put(PRE.file()));
  for (bool off : {false, true}) {
    SCOPED_TRACE(off);
    cvnpr::LineMemory().noCertifiedDefault = off;
    ui::Script s;
    s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS2", "2").press("?OkButton");
    const std::vector<cvnpr::PRTempQRow> rows = AddWeeklyRow(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line.CertID.clip(), off ? "" : "CARP");
  }
}

TEST_F(LineFormTest, GridRowHoursFollowOvertimeEntryAndPiecework) {
  struct C { int allow; const char* payType; bool ovt, prem; const char* group; };
  for (C c : {C{0, "Hourly", false, false, "Weekly Hours and Rates"}, C{1, "Hourly", true, false, "Weekly Hours and Rates"},
              C{2, "Hourly", true, true, "Weekly Hours and Rates"}, C{2, "Piecework", false, false, "Production Rates and Units"}}) {
    SCOPED_TRACE(std::to_string(c.allow) + " " + c.payType);
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = c.payType;
    ASSERT_TRUE(db::put(PRE.file()));
    cvnpr::ALLOWOVERTIME = c.allow;
    const bool piece = std::string(c.payType) == "Piecework";
    ui::Script s;
    s.on("UpdatePRTempQ")
        .expectState("?QREGHOURS3", true, true)
        .expectState("?QOVTHOURS3", true, c.ovt).expectState("?QPREMIUMHOURS3", true, c.prem)
        .expectState("?PromptRegular", !piece, true)
        .expectState("?PromptOvertime", c.ovt, true).expectState("?PRTD:OvtRate", c.ovt, true)
        .expectState("?PromptPremium", c.prem, true).expectState("?PRTD:PremiumRate", c.prem, true)
        .expect("?HoursGroup", c.group).expect("?RateHeading", c.ovt ? "Rates" : "Rate")
        .press("?Cancel");
    EXPECT_TRUE(AddWeeklyRow(s).empty());
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
  }
}

TEST_F(LineFormTest, GridRowOfAPieceworkTimesheetTakesThePieceRate) {
  ASSERT_TRUE(co.open("JCPIECE"));
  db::clear(JCC.file());
  JCC.RecordID = "100       01000     L   ";
  ASSERT_TRUE(db::get(JCC.KEYRECORDID));
  JCC.PieceRate = rt::Decimal(12);
  ASSERT_TRUE(db::put(JCC.file()));
  ASSERT_TRUE(addHeader(41, 7));
  PRTH.Piecework = 1;
  ASSERT_TRUE(db::put(PRTH.file()));
  ui::Script s;
  s.on("UpdatePRTempQ").pick("?PRTD:DetailType", "Job").type("?PRTD:JobID", "100").type("?PRTD:CostCode", "01000")
      .type("?QREGHOURS2", "8").press("?OkButton");
  const std::vector<cvnpr::PRTempQRow> rows = AddWeeklyRow(s, 41);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].line.CostCode.clip(), "01000L");
  EXPECT_DOUBLE_EQ(rows[0].line.RegRate, 12);   // the cost code's piece rate, not the employee's 20.00
}

TEST_F(LineFormTest, BiWeeklyRowTakesTheDefaultCostCodeAsTyped) {
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DefaultCostCode = "01000L";   // no default job
  ASSERT_TRUE(db::put(PRE.file()));
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  PRB.DefaultDetailType = "Job";
  ASSERT_TRUE(db::put(PRB.file()));
  cvnpr::LineMemory().rememberedJob = "100";
  ui::Script s;
  s.on("UpdatePRTempQ14")
      .expect("?PRTD:JobID", "100").expect("?PRTD:CostCode", "01000L").expect("?DISTRIBUTION2", "Framing")
      .type("?QREGHOURS10", "4").press("?OkButton");   // 80.00 stays within the budget
  const std::vector<cvnpr::PRTempQRow> rows = AddWeeklyRow(s, 40, UpdatePRTempQ14);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].line.WCID.clip(), "8810");   // the cost code's codes applied
  EXPECT_EQ(rows[0].regHours[9], rt::Decimal(4));
}

TEST_F(LineFormTest, GridRowShowsTheEquipmentItUsed) {
  db::clear(EQH.file());
  EQH.EquipmentID = "EX", EQH.Active = 1, EQH.ChargeRate = 85;
  EQH.Description = "Tracked excavator with a long boom arm 1";   // 40 characters
  ASSERT_TRUE(db::add(EQH.file()));
  ui::Script s;
  s.on("UpdatePRTempQ").expect("?EQUIPMENTUSEDSTRING", "")
      .type("?PRTD:GLAccount", "5").type("?QREGHOURS2", "8").press("?Equipment");
  s.on("WeeklyEquipment").type("?PRTD:EquipmentUsed", "EX").press("?OK");
  s.on("UpdatePRTempQ")
      .expect("?EQUIPMENTUSEDSTRING", "Equipment Used: EX - Tracked excavator with a long boom arm 1")
      .press("?OkButton");
  const std::vector<cvnpr::PRTempQRow> rows = AddWeeklyRow(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].line.EquipmentUsed.clip(), "EX");
  EXPECT_EQ(rows[0].logHours[1], rt::Decimal(8));   // the day's hours as the equipment's units

  // a bi-weekly row's charge covers its second week too, though the dialog shows the first
  ui::Script s14;
  s14.on("UpdatePRTempQ14").type("?PRTD:GLAccount", "5").type("?QREGHOURS2", "8").type("?QREGHOURS10", "4")
      .press("?Equipment");
  s14.on("WeeklyEquipment").type("?PRTD:EquipmentUsed", "EX").press("?OK");
  s14.on("UpdatePRTempQ14").press("?OkButton");
  const std::vector<cvnpr::PRTempQRow> rows14 = AddWeeklyRow(s14, 40, UpdatePRTempQ14);
  ASSERT_TRUE(s14.ok()) << s14.failure();
  ASSERT_EQ(rows14.size(), 1u);
  EXPECT_EQ(rows14[0].logHours[9], rt::Decimal(4));
  EXPECT_EQ(rows14[0].line.EquipmentCharge.value(), rt::Decimal(1020));   // 12 units at 85.00
}

TEST_F(LineFormTest, GridRowPanelListsTheHoursOfEachDayOnce) {
  ASSERT_TRUE(co.open("PRDETAIL"));
  ASSERT_TRUE(addLine(40, 1, kEnd - 3, "8"));   // loaded into the grid: counted through its row only
  ASSERT_TRUE(addHeader(41, 7));
  ASSERT_TRUE(addLine(41, 1, kEnd - 3, "4"));   // another timesheet, the same distribution
  ASSERT_TRUE(addLine(41, 1, kEnd - 7, "5"));   // the day before the period
  db::clear(PRDET.file());
  PRDET.EmployeeID = 7, PRDET.Date = kEnd, PRDET.DetailType = "Job", PRDET.JobID = "100", PRDET.CostCode = "01000L";
  PRDET.RegHours = 8;
  ASSERT_TRUE(db::add(PRDET.file()));
  ui::Script s;
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "6").press("?EXPAND")
      .expectRow("?DUPELIST", 0, "3")
      .type("?QREGHOURS7", "0.5")
      .expectRow("?DUPELIST", 1, "Current Timesheet (Account 60000000)|||||||0.50|")
      .press("?OkButton");
  AddWeeklyRow(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  const cvnpr::DayHoursEnteredList& list = cvnpr::DayHoursEntered();
  ASSERT_EQ(list.entries.size(), 3u);
  EXPECT_EQ(list.entries[1].description, "Unposted Timesheet (Account 5000)");
  EXPECT_EQ(list.entries[1].hours[3], rt::Decimal(12));   // the grid's 8 and the other timesheet's 4
  EXPECT_EQ(list.entries[2].description, "Posted Timesheet (Job 100 Code 01000L)");
  EXPECT_EQ(list.totals[3], rt::Decimal(12));
  EXPECT_EQ(list.totals[6], rt::Decimal::fromDouble(8.5, 2));
  rt::Decimal all;
  for (const rt::Decimal& t : list.totals) all += t;
  EXPECT_EQ(all, rt::Decimal::fromDouble(20.5, 2));                   // the day before the period is left out
}

TEST_F(LineFormTest, KeypadKeysChooseTheCostKind) {
  ui::Script s;
  ui::Script::On daily = s.on("UpdatePRTimDetDaily");
  struct K { int key; const char* kind; const char* shown; };
  for (K k : {K{ui::Key::Keypad0 + 5, "Job", "?PRTD:JobID"}, K{ui::Key::KeypadDot, "Equipment", "?PRTD:EquipmentID"},
              K{ui::Key::Keypad0 + 6, "G/L Account", "?PRTD:GLAccount"}})
    daily.key(k.key, "?PRTD:DetailType").expect("?PRTD:DetailType", k.kind).expectState(k.shown, true, true);
  daily.press("?Cancel");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(LineFormTest, EquipmentUsageOfALine) {
  struct E { const char* id; std::uint8_t active; };
  for (E e : {E{"EX", 1}, E{"OLD", 0}}) {
    db::clear(EQH.file());
    EQH.EquipmentID = e.id, EQH.Active = e.active, EQH.UsageUnit = "Hour", EQH.ChargeRate = 85;
    ASSERT_TRUE(db::add(EQH.file()));
  }
  ui::Script s;
  s.on("UpdatePRTimDetDaily").type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "8").press("?Equipment");
  s.on("LogEquipmentTime")
      .type("?PRTD:EquipmentUsed", "OLD").answer("Assign to Inactive Equipment?", "&No").expect("?PRTD:EquipmentUsed", "")
      .type("?PRTD:EquipmentUsed", "EX").expect("?EQH:UsageUnit", "Hour")
      .type("?PRTD:EquipmentLocation", "Yard 2")
      .press("?OK");
  s.on("UpdatePRTimDetDaily").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  const PRTIMDET_Record l = onlyLine();
  EXPECT_EQ(l.EquipmentUsed.clip(), "EX");
  EXPECT_EQ(l.EquipmentUnits.value(), rt::Decimal(8));       // the line's hours
  EXPECT_DOUBLE_EQ(l.EquipmentRate, 85);                      // the equipment's rate
  EXPECT_EQ(l.EquipmentCharge.value(), rt::Decimal(680));
  EXPECT_EQ(l.EquipmentDetailType.clip(), "G/L Account");    // charged where the line goes
  EXPECT_EQ(l.EquipmentAccount.clip(), "50000000");
  EXPECT_EQ(l.EquipmentLocation.clip(), "Yard 2");
}

}  // namespace
}  // namespace tstest

namespace tstest {
namespace {

// The tax codes of a weekly line (the row editor's Change opens its codes dialog, a modal window) and
// the State Setup picker "..." opens over it: a person chooses a state by Select, by a double click and
// by Return, and lets the picker go by Close, the close box and Escape, on the headless model and on the
// real Qt widgets.
class LineCodesPicker : public LineFormTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    LineFormTest::SetUp();
    for (const char* st : {"FL", "KY", "MA", "OK"}) {
      db::clear(PRS.file());
      PRS.StateID = st;
      PRS.StateName = std::string("State ") + st;
      ASSERT_TRUE(db::add(PRS.file()));
    }
  }
  std::string png(const char* name) const {
    return (std::filesystem::current_path() / (std::string(name) + (GetParam() == ui::Script::Mode::Qt ? "_qt.png" : ".png")))
        .string();
  }
};

TEST_P(LineCodesPicker, TheStatePickerOfALinesTaxCodesChoosesAndLetsGo) {
  ui::Script s(GetParam());
  s.on("UpdatePRTempQ").type("?PRTD:GLAccount", "5").type("?QREGHOURS2", "8").press("?ChangeTaxButton");
  ui::Script::On codes = s.on("UpdatePRTempQ2");
  codes.expect("?PRTD:State", "CA").press("?CallLookup");
  s.on("BrowsePRState")
      .expectInFront()
      .expectRows("?List", {"FL|State FL", "KY|State KY", "MA|State MA", "OK|State OK"})
      .expectState("?Insert", false, true)   // a picker only picks
      .snapshot(png("cvn_line_codes_state_picker"))
      .choose("?List", 1)
      .press("?Select");
  codes.expect("?PRTD:State", "FL").type("?PRTD:State", "ZZ");   // a state not set up: the picker opens
  s.on("BrowsePRState").doubleClick("?List", 2);
  codes.expect("?PRTD:State", "KY").press("?CallLookup");
  s.on("BrowsePRState").choose("?List", 3).key(ui::Key::Enter, "?List");
  codes.expect("?PRTD:State", "MA").press("?CallLookup");
  s.on("BrowsePRState").choose("?List", 4).press("?Close");   // refused: the state stays
  codes.expect("?PRTD:State", "MA").press("?CallLookup");
  s.on("BrowsePRState").choose("?List", 4).close();
  codes.expect("?PRTD:State", "MA").press("?CallLookup");
  s.on("BrowsePRState").choose("?List", 1).key(ui::Key::Esc, "?List");
  codes.expect("?PRTD:State", "MA").press("?CallLookup:2");   // the unemployment state's picker too
  s.on("BrowsePRState").choose("?List", 4).press("?Select");
  codes.expect("?PRTD:UnempState", "OK").snapshot(png("cvn_line_codes_after_pick")).press("?OK");
  s.on("UpdatePRTempQ").press("?OkButton");
  const std::vector<cvnpr::PRTempQRow> rows = AddWeeklyRow(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].line.State.clip(), "MA");
  EXPECT_EQ(rows[0].line.UnempState.clip(), "OK");
}

// A cost code that no cost line of the job has opens the job's cost code picker; left by Escape, the
// entry shows the code as it was typed (not its completion "10000L", which names no cost code of the
// job), the focus on it, and a code of the job typed then is taken.
TEST_P(LineCodesPicker, ACostCodePickerLeftByEscapeLeavesTheCodeAsTyped) {
  ui::Script s(GetParam());
  s.on("UpdatePRTimDetDaily").pick("?PRTD:DetailType", "Job").type("?PRTD:JobID", "1").type("?PRTD:CostCode", "1");
  s.on("BROWSEJCCOST").key(ui::Key::Esc, "?List");
  s.on("UpdatePRTimDetDaily")
      .expect("?PRTD:CostCode", "1")
      .expectFocus("?PRTD:CostCode")
      .snapshot(png("cvn_line_cost_code_picker_left"))
      .type("?PRTD:CostCode", "01000")
      .expect("?PRTD:CostCode", "01000L")
      .expect("?DISTRIBUTION2", "Framing")
      .press("?Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

// A line's third locality (a school district beside the work and the residence city) chosen from the
// localities of the line's state on its picker, a code not set up opening the picker, and kept with
// the line beside the other two.
TEST_P(LineCodesPicker, TheThirdLocalityOfALineIsChosenFromItsPicker) {
  ASSERT_TRUE(co.open("PRLOCAL"));
  for (const auto& [id, name] : {std::pair{"CLE", "Cleveland"}, std::pair{"CMH", "Columbus"}, std::pair{"SDE", "School District"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id, PRLO.LocalName = name, PRLO.StateID = "CA";
    ASSERT_TRUE(db::add(PRLO.file()));
  }
  ui::Script s(GetParam());
  s.on("UpdatePRTimDetDaily").type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "8").press("?ChangeTaxButton");
  ui::Script::On codes = s.on("UpdatePRTimDetDaily2");
  codes.type("?PRTD:Locality", "CMH").type("?PRTD:Locality2", "CLE").press("?CallLookup:11");
  s.on("BrowsePRLocal").expectInFront().choose("?List", 3).press("?Select");
  codes.expect("?PRTD:Locality3", "SDE").type("?PRTD:Locality3", "ZZZ");   // not set up: the picker opens
  s.on("BrowsePRLocal").choose("?List", 3).key(ui::Key::Enter, "?List");
  codes.expect("?PRTD:Locality3", "SDE").snapshot(png("cvn_line_codes_third_locality")).press("?OK");
  s.on("UpdatePRTimDetDaily").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  const PRTIMDET_Record line = onlyLine();
  EXPECT_EQ(line.Locality.clip() + " " + line.Locality2.clip() + " " + line.Locality3.clip(), "CMH CLE SDE");
}

// A locality named twice on one line (Locality 3 the same as Locality 2, typed in another letter case) is
// refused at the codes dialog's OK and at its Escape, naming both entries, the focus on the third; a
// third locality of its own in its place is kept with the line.
TEST_P(LineCodesPicker, ALocalityNamedTwiceOnALineIsRefused) {
  ASSERT_TRUE(co.open("PRLOCAL"));
  for (const auto& [id, name] : {std::pair{"CLE", "Cleveland"}, std::pair{"CMH", "Columbus"}, std::pair{"SDE", "School District"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id, PRLO.LocalName = name, PRLO.StateID = "CA";
    ASSERT_TRUE(db::add(PRLO.file()));
  }
  ui::Script s(GetParam());
  s.on("UpdatePRTimDetDaily").type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "8").press("?ChangeTaxButton");
  s.on("UpdatePRTimDetDaily2")
      .type("?PRTD:Locality", "CMH").type("?PRTD:Locality2", "CLE").type("?PRTD:Locality3", "cle")
      .press("?OK")
      .answer("Locality Named Twice", "OK")
      .expectFocus("?PRTD:Locality3")
      .snapshot(png("cvn_line_codes_locality_twice"))
      .key(ui::Key::Esc)
      .answer("Locality Named Twice", "OK")
      .type("?PRTD:Locality3", "SDE")
      .press("?OK");
  s.on("UpdatePRTimDetDaily").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(s.shown("Locality 3 \"CLE\" is Locality 2 already: a locality is withheld once on a line."));
  const PRTIMDET_Record line = onlyLine();
  EXPECT_EQ(line.Locality.clip() + " " + line.Locality2.clip() + " " + line.Locality3.clip(), "CMH CLE SDE");
}

// A state not set up typed into a line's tax codes and kept by Escape on its picker (the withholding
// state, then the workers compensation state) is refused at the dialog's OK and at its own Escape,
// naming the entry, the focus on it; a state the line held as it opened ("CA", the employee's) is the
// line form's to judge; a state set up in its place closes the dialog and is kept with the line.
TEST_P(LineCodesPicker, AStateNotSetUpKeptByEscapeOnItsPickerIsRefusedAtTheLine) {
  ui::Script s(GetParam());
  s.on("UpdatePRTimDetDaily").type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "8").press("?ChangeTaxButton");
  ui::Script::On codes = s.on("UpdatePRTimDetDaily2");
  codes.expect("?PRTD:State", "CA").type("?PRTD:State", "ZZ");   // not set up: the picker opens
  s.on("BrowsePRState").key(ui::Key::Esc, "?List");
  codes.expect("?PRTD:State", "ZZ")
      .press("?OK")
      .answer("State Not Set Up", "OK")
      .expectFocus("?PRTD:State")
      .key(ui::Key::Esc)
      .answer("State Not Set Up", "OK")
      .type("?PRTD:State", "FL")
      .type("?PRTD:WCState", "QQ");
  s.on("BrowsePRState").key(ui::Key::Esc, "?List");
  codes.press("?OK")
      .answer("State Not Set Up", "OK")
      .expectFocus("?PRTD:WCState")
      .snapshot(png("cvn_line_codes_state_not_set_up"))
      .type("?PRTD:WCState", "KY")
      .press("?OK");
  s.on("UpdatePRTimDetDaily").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  EXPECT_TRUE(s.shown("The Tax Withholding State \"ZZ\" is not set up in State Setup: no tax of the line could be "
                      "figured in it.|Choose one from the list (the ... button), or leave the entry blank."));
  EXPECT_TRUE(s.shown("The State (Workers Comp) \"QQ\" is not set up in State Setup")) << s.messages().back().text;
  const PRTIMDET_Record line = onlyLine();
  EXPECT_EQ(line.State.clip(), "FL");
  EXPECT_EQ(line.WCState.clip(), "KY");
}

// Every lookup button ("...") of the module's modal windows: the picker it opens, the entry that takes
// the pick and the value the first row gives. A modal window with a lookup missing here fails below.
struct ModalLookup {
  const char* window;    // the template's label
  const char* button;
  const char* picker;    // the procedure of the picker's window
  const char* entry;
};
const ModalLookup kModalLookups[] = {
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup", "BrowsePRState", "?PRTD:State"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:2", "BrowsePRState", "?PRTD:UnempState"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:3", "BrowsePRLocal", "?PRTD:Locality"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:4", "BrowsePRLocal", "?PRTD:Locality2"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:11", "BrowsePRLocal", "?PRTD:Locality3"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:5", "BrowsePRCert", "?PRTD:CertID"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:6", "BrowsePRUnTabl", "?PRTD:FRTable"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:7", "BrowsePRWC", "?PRTD:WCID"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:8", "BrowsePRState", "?PRTD:WCState"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:9", "BrowsePRLiab", "?PRTD:LiabID"},
    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:10", "BrowsePRState", "?PRTD:LBState"},
    {"P139$QUICKWINDOW", "?CallLookup", "BROWSEEQHEADER", "?PRTD:EquipmentUsed"},
    {"P139$QUICKWINDOW", "?CallLookup:2", "BROWSEJCHEADER", "?PRTD:EquipmentJob"},
    {"P139$QUICKWINDOW", "?CallLookup:3", "BROWSEJCCOST", "?PRTD:EquipmentCostCode"},
    {"P139$QUICKWINDOW", "?CallLookup:4", "BROWSEGLMASTER", "?PRTD:EquipmentAccount"},
    {"P309$QUICKWINDOW", "?CallLookup", "BROWSEEQHEADER", "?PRTD:EquipmentUsed"},
    {"P309$QUICKWINDOW", "?CallLookup:2", "BROWSEJCHEADER", "?PRTD:EquipmentJob"},
    {"P309$QUICKWINDOW", "?CallLookup:3", "BROWSEJCCOST", "?PRTD:EquipmentCostCode"},
    {"P309$QUICKWINDOW", "?CallLookup:4", "BROWSEGLMASTER", "?PRTD:EquipmentAccount"},
    {"SELECTPAYPAK$WINDOW", "?CallLookup", "BROWSEJCHEADER", "?JobID"},
    {"SETPAYPERIOD$WINDOW", "?PopCalendar", nullptr, "?PERIODENDDATE"},   // the calendar, a dialog of its own
};

TEST(ModalLookups, EveryLookupOfAModalWindowIsWalked) {
  std::vector<std::string> missing;
  int lookups = 0;
  for (const ui::TemplateFile* file : ui::templateFiles())
    for (const std::string& label : file->labels()) {
      const auto w = ui::loadWindow(*file, label);
      if (!w->modal) continue;
      for (int feq = 1; feq <= w->count(); ++feq) {
        const ui::Control& c = (*w)[feq];
        if (c.kind != ui::Kind::Button || c.text != "...") continue;
        ++lookups;
        bool known = false;
        for (const ModalLookup& l : kModalLookups)
          known = known || (label == l.window && rt::equalNoCase(c.use, l.button));
        if (!known) missing.push_back(label + " " + c.use);
      }
    }
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(lookups, int(std::size(kModalLookups)));
}

// Each lookup of the line's codes dialog and of its equipment usage dialog (both modal): the picker
// chooses its row by Select (the first; the line's three localities each its own, as a line names a
// locality once), and a second time lets go by Escape leaving the entry as chosen.
TEST_P(LineCodesPicker, EveryLookupOfTheLinesModalDialogsChoosesAndLetsGo) {
  for (const char* t : {"PRLOCAL", "PRCERT", "PRUNTABL", "PRUNHD", "PRWC", "PRLIAB"}) ASSERT_TRUE(co.open(t)) << t;
  for (const auto& [id, name] : {std::pair{"BOS", "Boston"}, std::pair{"CAM", "Cambridge"}, std::pair{"WOR", "Worcester"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id, PRLO.LocalName = name, PRLO.StateID = "MA";
    ASSERT_TRUE(db::add(PRLO.file()));
  }
  db::clear(PRC.file());
  PRC.CertifiedID = "CARP", PRC.Description = "Carpenter";
  ASSERT_TRUE(db::add(PRC.file()));
  db::clear(PRUT.file());
  PRUT.TableID = 12, PRUT.Description = "Carpenters";
  ASSERT_TRUE(db::add(PRUT.file()));
  db::clear(PRWC.file());
  PRWC.WCID = "8810", PRWC.Description = "Clerical";
  ASSERT_TRUE(db::add(PRWC.file()));
  db::clear(PRL.file());
  PRL.LBID = "GL1", PRL.Description = "General";
  ASSERT_TRUE(db::add(PRL.file()));
  db::clear(EQH.file());
  EQH.EquipmentID = "EX", EQH.Active = 1, EQH.UsageUnit = "Hour", EQH.ChargeRate = 85;
  ASSERT_TRUE(db::add(EQH.file()));
  struct Walked { const char* window; const char* button; const char* shows; int row = 1; };
  const Walked codes[] = {
      {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup", "FL"},       {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:2", "FL"},
      {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:3", "BOS"},    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:4", "CAM", 2},
      {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:11", "WOR", 3},
      {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:5", "CARP"},   {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:7", "8810"},
      {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:8", "FL"},     {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:9", "GL1"},
      {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:10", "FL"},    {"UPDATEPRTIMDETDAILY2$WINDOW", "?CallLookup:6", nullptr},
      {"P139$QUICKWINDOW", "?CallLookup", "EX"},                  {"P139$QUICKWINDOW", "?CallLookup:4", "12100000"},
  };
  const auto lookup = [](const Walked& w) {
    for (const ModalLookup& l : kModalLookups)
      if (std::string_view(l.window) == w.window && std::string_view(l.button) == w.button) return l;
    return ModalLookup{};
  };
  ui::Script s(GetParam());
  s.on("UpdatePRTimDetDaily").type("?PRTD:GLAccount", "5").type("?PRTD:RegHours", "8").press("?ChangeTaxButton");
  ui::Script::On dialog = s.on("UpdatePRTimDetDaily2");
  bool equipment = false;
  for (const Walked& w : codes) {
    const ModalLookup l = lookup(w);
    ASSERT_TRUE(l.picker) << w.window << " " << w.button;
    if (!equipment && std::string_view(w.window) == "P139$QUICKWINDOW") {
      dialog.press("?OK");
      s.on("UpdatePRTimDetDaily").press("?Equipment");
      dialog = s.on("LogEquipmentTime");
      equipment = true;
    }
    dialog.press(w.button);
    s.on(l.picker).expectInFront().choose("?List", w.row).press("?Select");
    if (w.shows) dialog.expect(l.entry, w.shows);
    dialog.press(w.button);
    s.on(l.picker).key(ui::Key::Esc, "?List");
    if (w.shows) dialog.expect(l.entry, w.shows);
  }
  dialog.press("?OK");
  s.on("UpdatePRTimDetDaily").press("?OK");
  s.run([] { open(1); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
  const PRTIMDET_Record line = onlyLine();
  EXPECT_EQ(line.State.clip(), "FL");
  EXPECT_EQ(line.UnempState.clip(), "FL");
  EXPECT_EQ(line.Locality.clip(), "BOS");
  EXPECT_EQ(line.Locality2.clip(), "CAM");
  EXPECT_EQ(line.Locality3.clip(), "WOR");
  EXPECT_EQ(line.CertID.clip(), "CARP");
  EXPECT_EQ(static_cast<long>(line.FRTable), 12);
  EXPECT_EQ(line.WCID.clip(), "8810");
  EXPECT_EQ(line.WCState.clip(), "FL");
  EXPECT_EQ(line.LiabID.clip(), "GL1");
  EXPECT_EQ(line.LBState.clip(), "FL");
  EXPECT_EQ(line.EquipmentUsed.clip(), "EX");
  EXPECT_EQ(line.EquipmentAccount.clip(), "12100000");
}

INSTANTIATE_TEST_SUITE_P(Drivers, LineCodesPicker, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
}  // namespace tstest
