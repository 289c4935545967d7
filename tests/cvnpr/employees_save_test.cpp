// Saving an employee: the checks and questions of OK, every row written with the employee in one
// transaction (and none when a write fails), the change history texts, and the employee's changes
// pushed into unposted timesheet lines.

#include <cstdlib>
#include <thread>

#include "cvnpr/employees/employee_save.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "tests/fixtures/raw_sql.h"
#include "platform/suite/attachment_store.h"
#include "tests/cvnpr/employees_fixture.h"
#include "tests/fixtures/test_folder.h"

namespace emptest {
namespace {

class SaveTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    for (const char* t : {"PREMP", "PRTAXTBL", "PREMPS", "PRSTATE", "USERLOG", "USERDEF", "PREMPD", "PRDED",
                          "PREMPHST", "CMMASTER", "PRTIMDET", "SYSTEMS", "IMAGES", "APBATCH", "JCHEADER", "JCCOST",
                          "PRSTWC", "PRSTLIAB"})
      ASSERT_TRUE(co.open(t)) << t;
    addTaxTable(3, "US", "Single");
    addTaxTable(4, "US", "Married");
    GLO.LOGUSERACTIVITY = 2;
  }
  void aWriteFailingHalfWay(ui::Script::Mode mode);
  static void addTaxTable(std::uint16_t id, const char* state, const char* name) {
    db::clear(PRTT);
    PRTT.TableID = id;
    PRTT.StateID = state;
    PRTT.TableName = name;
    ASSERT_TRUE(db::add(PRTT)) << rt::error();
  }
  static void company(std::uint8_t notes, const char* payrollState = "") {
    db::clear(SYS);
    SYS.EmpChangeNotes = notes;
    SYS.PayrollState = payrollState;
    ASSERT_TRUE(db::add(SYS)) << rt::error();
  }
  // An employee record as a cleared buffer gives it (blank texts, zero numbers).
  static PREMP_Record blank() {
    db::clear(PRE);
    return PRE.record();
  }
  static PREMP_Record employee(std::uint16_t id) {
    db::clear(PRE);
    PRE.EmployeeID = id;
    EXPECT_TRUE(db::get(PRE.KEYEMPLOYEEID)) << id;
    return PRE.record();
  }
  static void addDeduction(std::uint16_t emp, std::uint16_t ded, const char* text, double rate,
                           std::uint8_t directDeposit = 0) {
    db::clear(PRD);
    PRD.DedNumber = ded;
    PRD.Description = text;
    PRD.DirectDeposit = directDeposit;
    if (!db::get(PRD.KEYDEDNUMBER)) {
      PRD.DedNumber = ded;
      PRD.Description = text;
      PRD.DirectDeposit = directDeposit;
      ASSERT_TRUE(db::add(PRD)) << rt::error();
    }
    db::clear(PRED);
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = emp;
    PRED.DedNumber = ded;
    PRED.Priority = PRED.RecordID;
    PRED.DedDescription = text;
    PRED.Rate = rate;
    ASSERT_TRUE(db::add(PRED)) << rt::error();
  }
  static std::uint32_t addLine(std::uint16_t emp, const std::function<void(PRTIMDET_Record&)>& more) {
    db::clear(PRTD);
    EXPECT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.EmployeeID = emp;
    PRTD.TimesheetID = 1;
    PRTD.RecordType = 1;
    PRTD.DetailType = "G/L Account";
    more(PRTD.record());
    EXPECT_TRUE(db::add(PRTD)) << rt::error();
    return PRTD.DetailID;
  }
  static PRTIMDET_Record line(std::uint32_t id) {
    db::clear(PRTD);
    PRTD.DetailID = id;
    EXPECT_TRUE(db::get(PRTD.KEYDETAILID)) << id;
    return PRTD.record();
  }
  static std::vector<std::string> historyMemos(std::uint16_t emp) {
    std::vector<std::string> out;
    db::clear(PREH);
    PREH.EmployeeID = emp;
    if (db::set(PREH.KEYEMPLOYEEID, PREH.KEYEMPLOYEEID))
      while (db::next(PREH) && PREH.EmployeeID == emp) out.push_back(PREH.Memo.clip());
    return out;
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL.file())) out.push_back(USL.Text.clip());
    return out;
  }
  // Runs the form on the script's thread (the desktop's runs it on a thread of its own), the employee
  // read there first.
  void runForm(ui::Script& s, int request, int id = 0) {
    s.run([request, id] {
      if (id) {
        if (!PRE.file().isOpen()) {
          ASSERT_TRUE(db::open(PRE.file())) << rt::error();
        }
        employee(static_cast<std::uint16_t>(id));
      }
      GLOBALREQUEST = request;
      UpdatePREmp();
    });
  }
  // An hourly employee 20 with a contact entry, a direct-deposit deduction and two timesheet lines.
  void changeFixture() {
    ASSERT_TRUE(addEmp(20, "Dale", "Dee", 1, [](PREMP_Record& e) {
      e.PayPeriods = 26;
      e.TaxTable = 3;
      e.PayType = "Hourly";
      e.RegularRate = 20;
      e.City = "Dallas";
      e.DirectDeposit = 1;
      e.FICA = 1;
    }));
    db::clear(CMM);
    CMM.EntityType = "E";
    CMM.EntityID = 20;
    CMM.Name = "Dee Dale";
    CMM.City = "Dallas";
    ASSERT_TRUE(db::add(CMM)) << rt::error();
    addDeduction(20, 7, "Checking", 150, 1);
    addLine(20, [](PRTIMDET_Record& l) {
      l.RegHours = rt::Decimal(8);
      l.RegRate = 20;
      l.RegEarnings = rt::Decimal(160);
      l.Amount = rt::Decimal(160);
    });
  }
};

// ---- the change history ---------------------------------------------------------------------------

TEST_F(SaveTest, ChangeHistoryWordsEachChangedField) {
  PREMP_Record before = blank();
  before.FullName = "Dee Dale";
  before.City = "Dallas";
  before.Address2 = "Suite 4";
  before.Phone = "(801) 555-1234 x12";   // longer than 14 characters: unchanged, so not listed
  before.CommissionRate = 5;
  before.TaxTable = 3;
  before.YearlySalary = rt::Decimal(52000);
  before.FICA = 1;
  before.DirectDeposit = 1;
  struct Case {
    const char* what;
    std::function<void(PREMP_Record&)> change;
    bool wording;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing", [](PREMP_Record&) {}, false, {}},
      {"city", [](PREMP_Record& e) { e.City = "Austin"; }, false, {"City changed from 'Dallas' to 'Austin.'"}},
      {"city cleared", [](PREMP_Record& e) { e.City = ""; }, false, {"City of Dallas' was removed."}},
      {"address 2 cleared", [](PREMP_Record& e) { e.Address2 = ""; }, false, {"Address 2 of 'Suite 4' was removed."}},
      {"address state", [](PREMP_Record& e) { e.State = "TX"; }, false, {"State of 'TX' was added."}},
      {"name", [](PREMP_Record& e) { e.FullName = "Dee Dale-Ray"; }, false, {"Name changed from Dee Dale to Dee Dale-Ray."}},
      {"social security", [](PREMP_Record& e) { e.SSN = 123456789; }, false,
       {"Social Security Number of '123456789' was added."}},
      {"rate added", [](PREMP_Record& e) { e.RegularRate = 25; }, false, {"Regular Rate of 25.00 was added."}},
      {"rate worded as a change", [](PREMP_Record& e) { e.RegularRate = 25; }, true,
       {"Regular Rate changed from 0.00 to 25.00."}},
      {"commission", [](PREMP_Record& e) { e.CommissionRate = 6; }, false,
       {"Commission Rate changed from 5.00% to 6.00%."}},
      {"salary", [](PREMP_Record& e) { e.YearlySalary = rt::Decimal(54600); }, false,
       {"Annual Salary changed from 52,000.00 to 54,600.00."}},
      {"hours", [](PREMP_Record& e) { e.HoursPerPayPeriod = rt::Decimal::fromDouble(86.5, 2); }, false,
       {"Hours Per Pay Period of '86.5' was added."}},
      {"termination with reason",
       [](PREMP_Record& e) {
         e.TerminationDate = rt::date(10, 15, 2017);
         e.TerminationReason = "Moved away";
       },
       false, {"Termination Date of 10/15/17 added.", "Moved away"}},
      {"marital status by table name", [](PREMP_Record& e) { e.TaxTable = 4; }, false,
       {"Marital Status changed from Single to Married."}},
      {"checks", [](PREMP_Record& e) { e.FICA = 0, e.DirectDeposit = 0, e.Executive = 1; }, false,
       {"Executive Employee status was enabled.", "Pay FICA box was unchecked.", "Direct Deposit was turned off."}},
      {"fringe table and pay periods",
       [](PREMP_Record& e) {
         e.DefaultUnion = 3;
         e.PayPeriods = rt::Decimal(26);
       },
       false, {"Pay Periods per Year of '26' was added.", "Default Fringe Table of '3' was added."}},
  };
  for (const auto& c : cases) {
    PREMP_Record now = before;
    c.change(now);
    EXPECT_EQ(cvnpr::EmployeeChangeLines(before, now, c.wording), c.lines) << c.what;
  }
}

TEST_F(SaveTest, ChangeHistoryRowGathersTheDeductions) {
  addDeduction(30, 4, "Union Dues", 10);
  addDeduction(30, 5, "Uniforms", 5);
  addDeduction(30, 6, "Loan", 25);
  cvnpr::EmployeeOpeningImage before;
  before.taken = true;
  before.deductions = cvnpr::ReadEmployeeDeductions(30);
  before.employee = blank();
  before.employee.EmployeeID = 30;
  USERID = "ABC";
  auto build = [&](const PREMP_Record& now, const std::vector<PREMPD_Record>& deds) {
    cvnpr::EmployeeHistoryText row;
    return cvnpr::BuildEmployeeChangeHistory(before, now, deds, false, row) ? row.memo : std::string("(none)");
  };
  PREMP_Record same = before.employee;
  EXPECT_EQ(build(same, before.deductions), "(none)");
  // Only a rate the history does not word: a row with the heading alone.
  PREMP_Record rate7 = same;
  rate7.Rate7 = 3;
  EXPECT_EQ(build(rate7, before.deductions), "List of Changes:");
  // The monthly limit of one deduction.
  auto deds = before.deductions;
  deds[0].MonthlyLimit = rt::Decimal(150);
  EXPECT_EQ(build(same, deds), "List of Changes to Deduction (4) Union Dues:\r\nMonthly limit changed from 0.00 to 150.00.");
  // Two removed, one added: one row, sections apart by an empty line.
  std::vector<PREMPD_Record> now = {before.deductions[0]};
  PREMPD_Record added = before.deductions[0];
  added.DedNumber = 9;
  added.DedDescription = "Parking";
  added.Rate = 2.5;
  added.NotToExceed = rt::Decimal(40);
  now.push_back(added);
  EXPECT_EQ(build(same, now),
            "Deduction (9) Parking added with the following settings:\r\nDeduction Rate set to 2.5.\r\n"
            "Limit per pay period set to 40.00.\r\n\r\nDeduction (5) Uniforms removed.\r\n\r\n"
            "Deduction (6) Loan removed.");
  // A new salaried employee: the summary of the settings given.
  PREMP_Record e = blank();
  e.EmployeeID = 31;
  e.FullName = "Sal Ary";
  e.Address1 = "1 Main";
  e.City = "Provo";
  e.State = "UT";
  e.Zip = "84601";
  e.TaxTable = 4;
  e.FedExempt = rt::Decimal(2);
  e.PayType = "Salary";
  e.PayPeriods = rt::Decimal(26);
  e.YearlySalary = rt::Decimal(52000);
  const cvnpr::EmployeeHistoryText row = cvnpr::BuildNewEmployeeHistory(e, {});
  EXPECT_EQ(row.description, "New Employee entered by ABC");
  EXPECT_EQ(row.newWage.toString(2), "52000.00");
  EXPECT_EQ(row.memo,
            "Sal Ary\r\n1 Main\r\n\r\nProvo, UT 84601\r\n\r\nPhone:\r\nEmail\r\nSocial Security: 0\r\n"
            "Marital Status: Married\r\nFederal Exemptions:  2\r\nState Exemptions:  0\r\nPay Periods: 26\r\n"
            "Pay Type: Salary\r\nAnnual Salary: 52,000.00");
}

// ---- unposted timesheet lines ---------------------------------------------------------------------

TEST_F(SaveTest, TimesheetLinesFollowTheEmployee) {
  db::clear(PRSL);
  PRSL.StateID = "UT";
  PRSL.LBID = "L2";
  PRSL.EmployerRate = 1.25;
  ASSERT_TRUE(db::add(PRSL)) << rt::error();
  db::clear(JCH);
  JCH.JobID = "J1";
  JCH.LBState = "NV";   // the job's own liability state
  ASSERT_TRUE(db::add(JCH)) << rt::error();
  PREMP_Record before = blank();
  before.EmployeeID = 40;
  before.PayType = "Hourly";
  before.RegularRate = 20;
  before.LBState = "AZ";
  before.Liability = "L1";
  before.DefaultUnion = 1;
  PREMP_Record now = before;
  now.RegularRate = 22;
  now.LBState = "UT";
  now.Liability = "L2";
  now.DefaultUnion = 2;
  auto hourly = [](double rate) {
    return [rate](PRTIMDET_Record& l) {
      l.RegHours = rt::Decimal(10);
      l.RegRate = rate;
      l.RegEarnings = rt::Decimal::fromDouble(10 * rate, 2);
      l.Amount = l.RegEarnings.value();
      l.LBState = "AZ";
      l.FRTable = 1;
    };
  };
  const auto lower = addLine(40, hourly(21)), higher = addLine(40, hourly(23));
  const auto job = addLine(40, [&](PRTIMDET_Record& l) {
    hourly(20)(l);
    l.DetailType = "Job";
    l.JobID = "J1";
  });
  auto otherPay = [](double amount) {
    return [amount](PRTIMDET_Record& l) {
      l.RecordType = 3;
      l.RegHours = rt::Decimal(3);
      l.RegRate = 10;
      l.RegEarnings = rt::Decimal::fromDouble(amount, 2);
      l.Amount = l.RegEarnings.value();
    };
  };
  const auto units = addLine(40, otherPay(30)), typed = addLine(40, otherPay(35));
  std::string failure;
  ASSERT_TRUE(cvnpr::ApplyEmployeeChangesToTimesheets(before, now, failure)) << failure;
  PRTIMDET_Record l = line(lower);
  EXPECT_DOUBLE_EQ(double(l.RegRate), 22);
  EXPECT_EQ(l.RegEarnings.value().toString(2), "220.00");
  EXPECT_EQ(l.Amount.value().toString(2), "220.00");
  EXPECT_EQ(l.LBState.clip(), "UT");
  EXPECT_EQ(l.LiabID.clip(), "L2");
  EXPECT_DOUBLE_EQ(double(l.LBEmplrRate), 1.25);
  EXPECT_EQ(+l.FRTable, 2);
  EXPECT_DOUBLE_EQ(double(line(higher).RegRate), 23);   // raised only, never lowered
  l = line(job);
  EXPECT_EQ(l.LBState.clip(), "AZ");   // the job has a liability state of its own: the employee's does not reach it
  EXPECT_EQ(l.LiabID.clip(), "L2");    // the cost code has no code of its own
  EXPECT_EQ(+l.FRTable, 1);            // job lines keep their fringe table
  EXPECT_EQ(line(units).Amount.value().toString(2), "66.00");   // 3 units at the new rate of 22.00
  EXPECT_EQ(line(typed).Amount.value().toString(2), "35.00");   // not units x rate: left alone
}

TEST_F(SaveTest, NewSalaryIsSpreadOverTheSalaryLines) {
  struct Case {
    double before, now, periods;
    std::vector<int> hours;
    std::vector<std::string> amounts;
  } cases[] = {
      {52000, 54600, 26, {40, 40}, {"1050.00", "1050.00"}},
      {20000, 12000, 12, {10, 10, 10}, {"333.30", "333.30", "333.40"}},
  };
  std::uint16_t emp = 50;
  for (const auto& c : cases) {
    ++emp;
    PREMP_Record before = blank();
    before.EmployeeID = emp;
    before.PayType = "Salary";
    before.PayPeriods = rt::Decimal::fromDouble(c.periods, 0);
    before.YearlySalary = rt::Decimal::fromDouble(c.before, 2);
    PREMP_Record now = before;
    now.YearlySalary = rt::Decimal::fromDouble(c.now, 2);
    std::vector<std::uint32_t> ids;
    for (int h : c.hours)
      ids.push_back(addLine(emp, [h](PRTIMDET_Record& l) {
        l.RecordType = 6;
        l.RegHours = rt::Decimal(h);
      }));
    std::string failure;
    ASSERT_TRUE(cvnpr::ApplyEmployeeChangesToTimesheets(before, now, failure)) << failure;
    for (std::size_t i = 0; i < ids.size(); ++i)
      EXPECT_EQ(line(ids[i]).Amount.value().toString(2), c.amounts[i]) << c.now << " line " << i;
  }
}

// ---- the save through the form --------------------------------------------------------------------

TEST_F(SaveTest, ChangeWritesEverySideRowWithTheEmployee) {
  company(1);
  changeFixture();
  // The direct-deposit window switches direct deposit off in the employee's buffer.
  cvnpr::RegisterExport("UpdateDirectDeposit", "", [] { PRE.DirectDeposit = 0; });
  ui::Script s;
  s.on("UpdatePREmp")
      .type("?PRE:City", "Austin")
      .tab("?Sheet", 3)
      .type("?PRE:RegularRate", "22")
      .press("?DirectDeposit")
      .press("&OK")
      .answer("Turn Off Direct Deposit Deductions?", "&Yes")
      .answer("Confirm Changes to Timesheets", "&Yes")
      .answer("Changes Made", "OK");
  runForm(s, fw::ChangeRecord, 20);
  cvnpr::RegisterExport("UpdateDirectDeposit", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_TRUE(s.shown("Deduction: Checking, Rate: $150.00"));
  EXPECT_TRUE(s.shown("Changes have been made to unposted timesheets for"));
  PREMP_Record e = employee(20);
  EXPECT_EQ(e.City.clip(), "Austin");
  EXPECT_DOUBLE_EQ(double(e.RegularRate), 22);
  db::clear(CMM);
  CMM.EntityType = "E";
  CMM.EntityID = 20;
  ASSERT_TRUE(db::get(CMM.KEYENTITYID));
  EXPECT_EQ(CMM.City.clip(), "Austin");
  EXPECT_DOUBLE_EQ(double(cvnpr::ReadEmployeeDeductions(20)[0].Rate), 0);
  const auto memos = historyMemos(20);
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_NE(memos[0].find("List of Changes:\r\nCity changed from 'Dallas' to 'Austin.'"), std::string::npos) << memos[0];
  EXPECT_NE(memos[0].find("Deduction Rate changed from 150.00 to 0.00."), std::string::npos) << memos[0];
  EXPECT_NE(memos[0].find("Direct Deposit was turned off."), std::string::npos) << memos[0];
  EXPECT_EQ(PREH.NewWage.value().toString(2), "22.00");
  db::clear(PRTD);
  PRTD.EmployeeID = 20;
  ASSERT_TRUE(db::get(PRTD.KEYEMPLOYEEID));
  EXPECT_EQ(PRTD.Amount.value().toString(2), "176.00");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Changed Employee (20) Dee Dale"});
}

// Direct deposit with pre-notification is direct deposit too: switching it off offers to stop the
// direct-deposit deductions.
TEST_F(SaveTest, SwitchingOffDirectDepositWithPreNotificationOffersToStopItsDeductions) {
  company(1);
  changeFixture();
  employee(20);
  PRE.DirectDeposit = 2;
  ASSERT_TRUE(db::put(PRE)) << rt::error();
  cvnpr::RegisterExport("UpdateDirectDeposit", "", [] { PRE.DirectDeposit = 0; });
  ui::Script s;
  s.on("UpdatePREmp")
      .tab("?Sheet", 3)
      .press("?DirectDeposit")
      .press("&OK")
      .answer("Turn Off Direct Deposit Deductions?", "&Yes");
  runForm(s, fw::ChangeRecord, 20);
  cvnpr::RegisterExport("UpdateDirectDeposit", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(+employee(20).DirectDeposit, 0);
  EXPECT_DOUBLE_EQ(double(cvnpr::ReadEmployeeDeductions(20)[0].Rate), 0);
}

// Headless and on the desktop's widgets (two cases: the second runs once, in release).
void SaveTest::aWriteFailingHalfWay(ui::Script::Mode mode) {
  company(1);
  changeFixture();
  // While the clerk works, another user changes the same employee: the employee row is the last
  // write of the save and is refused, after the contact entry, deduction, history and timesheet
  // lines were written.
  cvnpr::RegisterExport("UpdateDirectDeposit", "", [] {
    PRE.DirectDeposit = 0;
    std::thread other([] {   // the other user's program
      ASSERT_TRUE(db::open(PRE1.file())) << rt::error();
      db::clear(PRE1);
      PRE1.EmployeeID = 20;
      ASSERT_TRUE(db::get(PRE1.KEYEMPLOYEEID));
      PRE1.Phone2 = "555-0000";
      EXPECT_TRUE(db::put(PRE1)) << rt::error();
      db::close(PRE1.file());
    });
    other.join();
  });
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  {
    ui::Script s(mode);
    s.on("UpdatePREmp")
        .type("?PRE:City", "Austin")
        .tab("?Sheet", 3)
        .type("?PRE:RegularRate", "22")
        .press("?DirectDeposit")
        .press("&OK")
        .answer("Turn Off Direct Deposit Deductions?", "&Yes")
        .answer("Confirm Changes to Timesheets", "&Yes");
    s.on("UpdatePREmp").expect("?PRE:RegularRate", "     22.0000").expect("?PRE:City", "Austin").press("&Cancel").answer("Confirm Cancel", "&Yes");
    runForm(s, fw::ChangeRecord, 20);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The employee was not saved, and nothing of it was written."));
    EXPECT_FALSE(s.shown("Changes have been made to unposted timesheets for"));
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCancelled);
    PREMP_Record e = employee(20);
    EXPECT_EQ(e.City.clip(), "Dallas");
    EXPECT_EQ(e.Phone2.clip(), "555-0000");   // the other user's change stands
    EXPECT_EQ(+e.DirectDeposit, 1);
    db::clear(CMM);
    CMM.EntityType = "E";
    CMM.EntityID = 20;
    ASSERT_TRUE(db::get(CMM.KEYENTITYID));
    EXPECT_EQ(CMM.City.clip(), "Dallas");
    EXPECT_DOUBLE_EQ(double(cvnpr::ReadEmployeeDeductions(20)[0].Rate), 150);
    EXPECT_TRUE(historyMemos(20).empty());
    db::clear(PRTD);
    PRTD.EmployeeID = 20;
    ASSERT_TRUE(db::get(PRTD.KEYEMPLOYEEID));
    EXPECT_EQ(PRTD.Amount.value().toString(2), "160.00");
    EXPECT_TRUE(logTexts().empty());
  }
  cvnpr::RegisterExport("UpdateDirectDeposit", "", {});
}

TEST_F(SaveTest, AWriteFailingHalfWayLeavesEverythingAsItWas) { aWriteFailingHalfWay(ui::Script::Mode::Headless); }
TEST_F(SaveTest, AWriteFailingHalfWayLeavesEverythingAsItWasOnTheQtWidgets) { aWriteFailingHalfWay(ui::Script::Mode::Qt); }

TEST_F(SaveTest, NewEmployeeIsAskedForItsStateAndDuplicates) {
  company(2, "AZ");
  addTaxTable(21, "AZ", "Arizona A");
  addTaxTable(22, "AZ", "Arizona B");
  ASSERT_TRUE(addEmp(60, "Twin", "Tom", 1, [](PREMP_Record& e) { e.SSN = 123456789; }));
  cvnpr::DuplicateCheckRow tom;
  tom.SSN = 123456789;
  tom.FullName = "Tom Twin";
  cvnpr::DuplicateCheckQueue.add(tom);
  ui::Script s;
  auto on = s.on("UpdatePREmp");
  on.type("?PRE:FirstName", "Tim").type("?PRE:LastName", "Twin").tab("?Sheet", 2).type("?PRE:SSN", "123456789");
  // First OK: the state is accepted, then "No" to the duplicate keeps the form open.
  on.press("&OK").answer("Change Tax State?", "&Accept").answer("Duplicate Social Security Number Found", "&No");
  // Second OK: the accepted state is not asked again; "Yes" to the duplicate, "Yes" to the note.
  on.press("&OK").answer("Duplicate Social Security Number Found", "&Yes").answer("Add Note?", "&Yes");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Tax State: AZ"));
  EXPECT_TRUE(s.shown("Employee Tom Twin has already been entered with |social security number 123-45-6789."));
  const std::uint16_t id = PRE.EmployeeID;
  PREMP_Record e = employee(id);
  EXPECT_EQ(e.LastName.clip(), "Twin");
  for (auto st : {e.TaxState.clip(), e.WCompState.clip(), e.LBState.clip(), e.UnempState.clip()}) EXPECT_EQ(st, "AZ");
  int rows = 0;
  db::clear(PRES);
  PRES.EmployeeID = id;
  if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
    while (db::next(PRES) && PRES.EmployeeID == id) {
      ++rows;
      EXPECT_EQ(+PRES.TaxTable, 21);   // the state's first table
    }
  EXPECT_EQ(rows, 1);
  const auto memos = historyMemos(id);
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_NE(memos[0].find("Tax State: AZ"), std::string::npos) << memos[0];
  cvnpr::DuplicateCheckRow found;
  EXPECT_TRUE(cvnpr::DuplicateCheckQueue.findSSN(123456789, found));
  EXPECT_EQ(cvnpr::DuplicateCheckQueue.records(), 2);   // only the stored employee was added
}

void saveTestSql(const std::string& folder, const char* sql) { EXPECT_EQ(testfx::rawCompanySql(folder, sql), ""); }

// A new employee is stored first and its rows after it: when one of them is refused, the employee
// row goes too, and the next OK stores everything once.
TEST_F(SaveTest, ANewEmployeeWhoseHistoryIsRefusedIsNotHalfStored) {
  company(1, "AZ");
  addTaxTable(21, "AZ", "Arizona A");
  saveTestSql(co.folder(), "CREATE TRIGGER refuse_history BEFORE INSERT ON PREMPHST "
                           "BEGIN SELECT RAISE(ABORT, 'history refused'); END");
  cvnpr::RegisterExport("UpdateDirectDeposit", "", [this] { saveTestSql(co.folder(), "DROP TRIGGER refuse_history"); });
  const long employees = static_cast<long>(db::records(PRE.file()));
  std::uint16_t id = 0;
  ui::Script s;
  auto on = s.on("UpdatePREmp");
  on.type("?PRE:FirstName", "Nia").type("?PRE:LastName", "Newly").tab("?Sheet", 2).type("?PRE:SSN", "987654321");
  on.press("&OK").answer("Change Tax State?", "&Accept").answer("Employee Not Saved", 1);
  on.expect("?PRE:FirstName", "Nia").expect("?PRE:TaxState", "AZ");
  s.on("UpdatePREmp").tab("?Sheet", 3).press("?DirectDeposit").press("&OK");
  s.run([&] {
    GLOBALREQUEST = fw::InsertRecord;
    UpdatePREmp();
    id = PRE.EmployeeID;
  });
  cvnpr::RegisterExport("UpdateDirectDeposit", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The employee was not saved, and nothing of it was written."));
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  EXPECT_EQ(static_cast<long>(db::records(PRE.file())), employees + 1);
  EXPECT_EQ(employee(id).LastName.clip(), "Newly");
  EXPECT_EQ(static_cast<long>(db::records(PRES.file())), 1);   // the state row, once
  EXPECT_EQ(historyMemos(id).size(), 1u);
  EXPECT_EQ(logTexts().size(), 1u);
  EXPECT_EQ(cvnpr::DuplicateCheckQueue.records(), 1);   // added once, by the save that was stored
}

TEST_F(SaveTest, ALicenceAlreadyListedIsAskedAndADeclinedNoteWritesNoHistory) {
  company(2, "AZ");
  addTaxTable(21, "AZ", "Arizona A");
  cvnpr::DuplicateCheckRow lee;
  lee.SSN = 0;
  lee.FullName = "Lee Licence";
  lee.DriverLicense = "D1234";
  cvnpr::DuplicateCheckQueue.add(lee);
  ui::Script s;
  auto on = s.on("UpdatePREmp");
  on.type("?PRE:FirstName", "Lou").type("?PRE:LastName", "Licence").tab("?Sheet", 2).type("?PRE:DriverLicense", "D1234");
  on.press("&OK").answer("Change Tax State?", "&Accept").answer("Duplicate Driver License Number Found", "&No");
  on.expect("?PRE:DriverLicense", "D1234");
  on.press("&OK").answer("Duplicate Driver License Number Found", "&Yes").answer("Add Note?", "&No");
  runForm(s, fw::InsertRecord);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Employee Lee Licence has already been entered with |driver license number D1234.  ||"
                      "Are you sure you wish to add this employee?"));
  const std::uint16_t id = PRE.EmployeeID;
  EXPECT_EQ(employee(id).LastName.clip(), "Licence");
  EXPECT_TRUE(historyMemos(id).empty());
  EXPECT_EQ(logTexts().size(), 1u);   // the addition is logged; no note was asked for
}

TEST_F(SaveTest, APhotographReplacedOrClearedTakesItsStoredCopyAlong) {
  DATAPATH = co.folder();
  // A picture of 100 x 200 pixels, under two names of different kinds: the stored copies differ.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x64\0\0\0\xc8\x08\x02\0\0\0", 29);
  const std::string first = co.folder() + "/first.png", second = co.folder() + "/second.gif";
  ASSERT_TRUE(rt::writeFileAtomic(first, png));
  ASSERT_TRUE(rt::writeFileAtomic(second, png));
  ASSERT_TRUE(addEmp(80, "Foto", "Flo", 1, [](PREMP_Record& e) {
    e.PayPeriods = 52;
    e.TaxTable = 3;
  }));
  auto photoRow = [] {
    db::clear(IMG);
    IMG.Type = "Employee";
    IMG.NumericID = 80;
    return db::get(IMG.KEYTYPENUMERICID);
  };
  std::vector<std::string> stored;
  for (const std::string& file : {first, second, std::string()}) {
    ui::Script s;
    s.on("UpdatePREmp").tab("?Sheet", 2).type("?PhotoFile", file).press("&OK");
    runForm(s, fw::ChangeRecord, 80);
    ASSERT_TRUE(s.ok()) << file << ": " << s.failure();
    if (file.empty()) {
      EXPECT_FALSE(photoRow());
    } else {
      ASSERT_TRUE(photoRow()) << file;
      EXPECT_EQ(IMG.FileName.clip(), file.substr(co.folder().size() + 1));   // kept below the company folder
      stored.push_back(suite::StoredAttachmentPath(IMG.RecordID, file));
      EXPECT_TRUE(rt::fileExists(stored.back()));
    }
  }
  ASSERT_EQ(stored.size(), 2u);
  for (const std::string& copy : stored) EXPECT_FALSE(rt::fileExists(copy)) << copy;   // no copy left behind
  EXPECT_TRUE(rt::fileExists(first));   // the clerk's own files stay
}

// The photo's name is never cut: one inside the company folder is kept below it whatever its length;
// one outside it that the row cannot keep whole (250
// characters) is refused where it is typed, with its length, and the photo the row had stays.
TEST_F(SaveTest, APhotoOfALongNameIsKeptBelowTheCompanyFolderOrRefusedWithItsLength) {
  DATAPATH = co.folder();
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x64\0\0\0\xc8\x08\x02\0\0\0", 29);
  // inside: a folder of the company's whose picture's whole name passes 250 characters
  const std::size_t pad = co.folder().size() < 240 ? 250 - co.folder().size() : 1;
  const std::string inside = co.folder() + "/Photos " + std::string(pad, 'i') + "/flo.png";
  ASSERT_GT(inside.size(), 250u);
  ASSERT_TRUE(rt::makeFolder(rt::folderOf(inside)));
  ASSERT_TRUE(rt::writeFileAtomic(inside, png));
  // outside: a picture in a folder of its own whose name is 251 characters or more
  const std::string other = testfx::MakeTestFolder("cvn-photo");
  const std::size_t room = other.size() + 8 < 251 ? 251 - other.size() - 7 : 1;   // "/" + room + "/x.png"
  const std::string outside = other + "/" + std::string(room, 'o') + "/x.png";
  ASSERT_GE(outside.size(), 251u);
  ASSERT_TRUE(rt::makeFolder(rt::folderOf(outside)));
  ASSERT_TRUE(rt::writeFileAtomic(outside, png));
  ASSERT_TRUE(addEmp(86, "Foto", "Flo", 1, [](PREMP_Record& e) {
    e.PayPeriods = 52;
    e.TaxTable = 3;
  }));
  {
    ui::Script s;
    s.on("UpdatePREmp").tab("?Sheet", 2).type("?PhotoFile", inside).press("&OK");
    runForm(s, fw::ChangeRecord, 86);
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  db::clear(IMG);
  IMG.Type = "Employee";
  IMG.NumericID = 86;
  ASSERT_TRUE(db::get(IMG.KEYTYPENUMERICID));
  EXPECT_EQ(IMG.FileName.clip(), inside.substr(co.folder().size() + 1));
  EXPECT_TRUE(rt::fileExists(suite::StoredAttachmentPath(IMG.RecordID, inside)));
  {
    ui::Script s;
    s.on("UpdatePREmp")
        .tab("?Sheet", 2)
        .type("?PhotoFile", outside)
        .answer("Invalid Photo", 1)
        .press("&OK");
    runForm(s, fw::ChangeRecord, 86);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The file " + outside + " is " + std::to_string(outside.size()) +
                        " characters long, and an employee's photo keeps at most 250"))
        << testing::PrintToString(s.transcript());
  }
  db::clear(IMG);
  IMG.Type = "Employee";
  IMG.NumericID = 86;
  ASSERT_TRUE(db::get(IMG.KEYTYPENUMERICID));
  EXPECT_EQ(IMG.FileName.clip(), inside.substr(co.folder().size() + 1));
  testfx::RemoveTestFolder(other);
}

// The values OK derives: a salaried employee's three rates from the salary, the stored word of the
// ethnicity chosen (none chosen keeps the stored word), FICA from its check.
TEST_F(SaveTest, OkDerivesSalaryRatesEthnicityAndFica) {
  struct Case {
    std::uint16_t id;
    double hours;           // per pay period
    const char* ethnicity;  // picked in the list (blank: left alone)
    bool fica;              // the "Pay FICA" check
    double regular, overtime, premium;
    const char* stored;     // PRE:EthnicCode saved
  } const cases[] = {
      {81, 80, "White", false, 25.0, 37.5, 50.0, "Caucasian"},
      {82, 0, "", true, 0, 0, 0, "Legacy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(addEmp(c.id, "Sal", "Sue", 1, [&](PREMP_Record& e) {
      e.PayType = "Salary";
      e.YearlySalary = rt::Decimal(52000);
      e.PayPeriods = 26;
      e.HoursPerPayPeriod = rt::Decimal::fromDouble(c.hours, 2);
      e.RegularRate = 9;
      e.OvertimeRate = 9;
      e.PremiumRate = 9;
      e.TaxTable = 3;
      e.FICA = 2;
      e.EthnicCode = "Legacy";
    }));
    ui::Script s;
    auto on = s.on("UpdatePREmp");
    on.tab("?Sheet", 2);
    if (*c.ethnicity) on.pick("?LOC:ETHNICCODE", c.ethnicity);
    on.tab("?Sheet", 3).check("?LOC:FICA", c.fica).press("&OK");
    runForm(s, fw::ChangeRecord, c.id);
    ASSERT_TRUE(s.ok()) << s.failure();
    const PREMP_Record e = employee(c.id);
    EXPECT_DOUBLE_EQ(double(e.RegularRate), c.regular);
    EXPECT_DOUBLE_EQ(double(e.OvertimeRate), c.overtime);
    EXPECT_DOUBLE_EQ(double(e.PremiumRate), c.premium);
    EXPECT_EQ(e.EthnicCode.clip(), c.stored);
    EXPECT_EQ(+e.FICA, c.fica ? 2 : 0);   // "both" stays while the check stays on
  }
}

// No state set up anywhere: the new employee is offered a blank state, and accepting it keeps the
// states the clerk gave and makes no state row with a blank state.
TEST_F(SaveTest, ABlankProposedStateKeepsTheStatesGiven) {
  company(0);
  bool prepared = false, written = false;
  ui::Script s;
  s.answer("Change Tax State?", "&Accept");
  s.run([&] {
    db::clear(PRE);
    PRE.EmployeeID = 91;
    PRE.FirstName = "Bo";
    PRE.LastName = "Blank";
    PRE.WCompState = "TX";
    PRE.LBState = "TX";
    PRE.PayPeriods = 52;
    cvnpr::MARITALSTATUS = "Single";
    cvnpr::EmployeeSaveForm form;
    form.request = fw::InsertRecord;
    form.storeEmployee = [] { return db::add(PRE); };
    prepared = cvnpr::PrepareEmployeeSave(form);
    written = prepared && cvnpr::WriteEmployeeSave(form);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Tax State:   ||Do you wish to accept the above state?"));
  ASSERT_TRUE(prepared && written);
  const PREMP_Record e = employee(91);
  EXPECT_EQ(e.TaxState.clip(), "");
  EXPECT_EQ(e.WCompState.clip(), "TX");
  EXPECT_EQ(e.LBState.clip(), "TX");
  EXPECT_EQ(db::records(PRES.file()), 0);
}

TEST_F(SaveTest, RefusalsKeepTheFormOpenAndWriteNothing) {
  ASSERT_TRUE(addEmp(70, "Rule", "Ray", 1, [](PREMP_Record& e) {
    e.PayPeriods = 52;
    e.TaxTable = 3;
  }));
  addDeduction(70, 8, "Garnish", 10);
  struct Case {
    int request;
    const char* first;   // typed into First Name (insert)
    const char* last;
    const char* periods;       // typed into Pay Periods (change; blank: untouched)
    std::uint32_t vendor;      // of the deduction, with batch 7 that does not exist
    const char* caption;       // the refusal shown (blank: none, the save goes through)
    const char* focus;
  } cases[] = {
      {fw::InsertRecord, "", "", "", 0, "Required Field", "?PRE:FirstName"},   // first name before last name
      {fw::InsertRecord, "Al", "", "", 0, "Required Field", "?PRE:LastName"},
      {fw::ChangeRecord, "", "", "0", 0, "Required Field", "?PRE:PayPeriods"},
      {fw::ChangeRecord, "", "", "", 12, "Unable to Save Employee Record", nullptr},
      {fw::ChangeRecord, "", "", "", 0, "", nullptr},   // vendor 0: the missing batch is not looked up
  };
  for (const auto& c : cases) {
    db::clear(PRED);
    PRED.EmployeeID = 70;
    ASSERT_TRUE(db::get(PRED.KEYEMPLOYEEID));
    PRED.VendorID = c.vendor;
    PRED.APBatchID = 7;
    ASSERT_TRUE(db::put(PRED)) << rt::error();
    const long employees = static_cast<long>(db::records(PRE.file()));
    ui::Script s;
    auto on = s.on("UpdatePREmp");
    if (c.request == fw::InsertRecord) on.type("?PRE:FirstName", c.first).type("?PRE:LastName", c.last);
    else on.type("?PRE:City", "Ogden");
    if (*c.periods) on.tab("?Sheet", 3).type("?PRE:PayPeriods", c.periods).answer("Non-Standard Pay Periods...", 1);
    on.press("&OK");
    if (c.request == fw::InsertRecord) on.answer("Change Tax State?", "&Accept");
    if (*c.caption) {
      on.answer(c.caption, 1);
      if (c.focus) on.expectFocus(c.focus);
      if (c.request == fw::ChangeRecord) on.expect("?PRE:City", "Ogden");
      on.press("&Cancel").answer("Confirm Cancel", "&Yes");
    }
    runForm(s, c.request, c.request == fw::ChangeRecord ? 70 : 0);
    ASSERT_TRUE(s.ok()) << c.caption << ": " << s.failure();
    EXPECT_EQ(static_cast<long>(db::records(PRE.file())), employees) << c.caption;
    EXPECT_EQ(employee(70).City.clip(), *c.caption ? "" : "Ogden") << c.caption;
  }
}

}  // namespace
}  // namespace emptest
