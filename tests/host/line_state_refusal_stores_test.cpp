// A line in a withholding state of which the employee has no row, on the embedded store and on a server:
// the posting names the employee and the state and posts nothing; with the employee's row of that state
// (naming its table) the same batch posts, each state's tax on its lines. Employee 34 lives in IL (5 %)
// and works part of the week in IN (3 %).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "cvnpr/employees/demo_company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

class HostLineStateRefusal : public hosttest::StoresCompany {
 protected:
  void SetUp() override {
    StoresCompany::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    current_ = std::make_unique<hosttest::CurrentDatabase>(co_.database());
    ASSERT_TRUE(hosttest::openStatePostingTables(*opened_));
  }
  void TearDown() override {
    opened_.reset();
    current_.reset();
    StoresCompany::TearDown();
  }
  static void employeeState(const char* state, std::uint16_t t) {
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 34;
    PRES.StateID = state;
    PRES.TaxTable = t;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  // Employee 34, 25.00 an hour, taxed in IL (his row names IL's table); IN withholds and has its table,
  // of which the employee has no row. No federal table: the company withholds no federal tax.
  static std::uint16_t company() {
    db::clear(PRE.file());
    PRE.EmployeeID = 34;
    PRE.FirstName = "Worker";
    PRE.LastName = "ThirtyFour";
    PRE.Status = 1;
    PRE.PayPeriods = 52;
    PRE.RegularRate = 25;
    PRE.TaxState = "IL";
    EXPECT_TRUE(db::add(PRE.file()));
    std::uint16_t indiana = 0;
    for (auto [state, rate] : {std::pair{"IL", 5.0}, std::pair{"IN", 3.0}}) {
      db::clear(PRS.file());
      PRS.StateID = state;
      PRS.Tax = 1;
      EXPECT_TRUE(db::add(PRS.file()));
      const std::uint16_t t = hosttest::addTaxTable(state, rate, 0);
      if (std::string(state) == "IL") employeeState(state, t);
      else indiana = t;
    }
    return indiana;
  }
  // Batch 1 with an entry of employee 34 (a timesheet, or a blank hand check "H"): 24 hours in IL (the
  // line names no state) and 16 in IN; the entry's id.
  static std::uint32_t entry(long end, const char* type = "T") {
    db::clear(PRB.file());
    PRB.BatchID = 1;
    PRB.UserID = "ABC";
    EXPECT_TRUE(db::add(PRB.file()));
    db::clear(PRTH.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
    PRTH.BatchID = "1";
    PRTH.EmployeeID = 34;
    PRTH.EndDate = end;
    PRTH.CheckDate = end;
    PRTH.Type = type;
    EXPECT_TRUE(db::add(PRTH.file()));
    const std::uint32_t ts = PRTH.TimesheetID;
    for (auto [hours, state] : {std::pair{24, ""}, std::pair{16, "IN"}}) {
      db::clear(PRTD.file());
      EXPECT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
      PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
      PRTD.EmployeeID = 34;
      PRTD.RecordType = 1;
      PRTD.Date = end;
      PRTD.DetailType = "G/L Account";
      PRTD.GLAccount = "5000";
      PRTD.RegHours = Decimal(hours);
      PRTD.RegRate = 25;
      PRTD.State = state;
      EXPECT_TRUE(db::add(PRTD.file()));
    }
    return ts;
  }
  // The hand check form opened on entry `ts` of batch 1, its Retrieve pressed and the form closed with
  // OK; all it said, line after line.
  static std::string retrieve(std::uint32_t ts) {
    ui::Script s;
    s.on("UpdatePRHCheckHd").press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes").press("?OK");
    s.run([ts] {
      PRB.BatchID = 1;
      db::get(PRB.KEYBATCHID);
      PRTH.TimesheetID = ts;
      db::get(PRTH.KEYTIMESHEETID);
      GLOBALREQUEST = 2;
      cvnpr::UpdatePRHCheckHd();
    });
    std::string out = s.failure() + "\n";
    for (const std::string& line : s.transcript()) out += line + "\n";
    return out;
  }
  // Posts batch 1; what the posting said, line after line.
  static std::string post(bool& posted) {
    ui::Script said;
    said.run([] {
      TAGQUE.free();
      TAGQUE->TAGPTR = 1;
      TAGQUE.add();
      POSTTYPE = data::PostPayrollBatches;
      POSTINGCONTROL();
      TAGQUE.free();
    });
    posted = POSTTYPE == data::PostDone;
    std::string out;
    for (const std::string& line : said.transcript()) out += line + "\n";
    return out;
  }

  std::unique_ptr<hosttest::CurrentDatabase> current_;
  std::unique_ptr<cvnpr::DemoTables> opened_ = std::make_unique<cvnpr::DemoTables>();
};

HOSTTEST_ON_BOTH_STORES(HostLineStateRefusal);

TEST_P(HostLineStateRefusal, ALineInAStateWithoutTheEmployeesRowIsRefusedByNameThenPostsWithIt) {
  const std::uint16_t indiana = company();
  entry(rt::date(3, 6, 2026));
  bool posted = true;
  const std::string said = post(posted);
  EXPECT_FALSE(posted);
  EXPECT_NE(said.find("Employee 34 (Worker ThirtyFour): a line's withholding state IN withholds income tax and the "
                      "employee has no row of IN (the employee's State tab)"),
            std::string::npos)
      << said;
  EXPECT_EQ(db::records(PRTR.file()), 0);
  EXPECT_EQ(db::records(PRDET.file()), 0);
  EXPECT_EQ(db::records(PRTH.file()), 1);

  employeeState("IN", indiana);
  const std::string again = post(posted);
  EXPECT_TRUE(posted) << again;
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.TaxState.clip(), "IL");
  // IL 24 h x 25.00 = 600.00 x 5 % = 30.00; IN 16 h x 25.00 = 400.00 x 3 % = 12.00; 42.00 in all
  EXPECT_EQ(PRTR.State.value().toString(2), "42.00");
  EXPECT_FALSE(db::next(PRTR.file()));
}

// The IN line as other pay of a type exempt from state tax: IN taxes none of it, so the employee needs
// no row of IN and the batch posts, IL's tax on its own line alone.
TEST_P(HostLineStateRefusal, ALineInAStateThatTaxesNoneOfItsPayPostsWithoutTheEmployeesRow) {
  company();
  db::clear(PRO.file());
  PRO.RecordID = 901;
  PRO.TimesheetType = 3;
  PRO.Description = "Per Diem";
  PRO.ExemptStateTax = 1;
  ASSERT_TRUE(db::add(PRO.file()));
  const std::uint32_t ts = entry(rt::date(3, 6, 2026));
  db::clear(PRTD.file());
  PRTD.TimesheetID = static_cast<std::int32_t>(ts);
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
  bool found = false;
  while (!found && db::next(PRTD.file()) && static_cast<std::uint32_t>(PRTD.TimesheetID) == ts)
    found = PRTD.State.clip() == "IN";
  ASSERT_TRUE(found);
  PRTD.RecordType = 3;
  PRTD.RegHours = Decimal();
  PRTD.Amount = Decimal(400);
  PRTD.OtherPayID = 901;
  ASSERT_TRUE(db::put(PRTD.file()));
  bool posted = false;
  const std::string said = post(posted);
  EXPECT_TRUE(posted) << said;
  ASSERT_TRUE(db::set(PRTR.file()) && db::next(PRTR.file()));
  // IL 24 h x 25.00 = 600.00 x 5 % = 30.00; the 400.00 in IN is no state wages
  EXPECT_EQ(PRTR.State.value().toString(2), "30.00");
  EXPECT_EQ(PRTR.StateWages.value().toString(2), "600.00");
}

// A blank hand check of the same lines, figured by its Retrieve as a paycheck: the state its lines name
// without the employee's row is said ("Deductions Not Retrieved") and nothing is written on the check,
// rather than 0.00 of that state's tax; with the row the Retrieve writes both states' tax.
TEST_P(HostLineStateRefusal, ABlankHandChecksRetrieveSaysTheStateItCannotFigure) {
  const std::uint16_t indiana = company();
  const std::uint32_t ts = entry(rt::date(3, 6, 2026), "H");
  const std::string said = retrieve(ts);
  EXPECT_NE(said.find("Deductions Not Retrieved"), std::string::npos) << said;
  EXPECT_NE(said.find("Employee 34 (Worker ThirtyFour): a line's withholding state IN withholds income tax and the "
                      "employee has no row of IN"),
            std::string::npos)
      << said;
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(PRTH.State.value().toString(2), "0.00");
  EXPECT_EQ(PRTH.NetPay.value().toString(2), "0.00");

  employeeState("IN", indiana);
  const std::string again = hosttest::retrieveHandCheck(1, ts);
  EXPECT_EQ(again, "");
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  // IL 600.00 x 5 % = 30.00 and IN 400.00 x 3 % = 12.00
  EXPECT_EQ(PRTH.State.value().toString(2), "42.00");
}

}  // namespace
