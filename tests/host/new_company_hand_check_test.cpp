// A hand check in a company made from nothing, through the Qt widgets as a clerk meets them, on both
// stores: the company made with --new-company, its Kentucky unemployment rate in State Setup, a Health
// deduction and an hourly employee made in their forms, a batch, and a hand check of a day's work. Its
// distribution line takes the employee's default account as a timesheet's line does, Recalc first puts
// the distribution total in the net pay, and Retrieve still figures the whole check (its question
// says so) and posting pays the net it showed. Pictures are kept in the folder
// "cvn_new_company_hand_check" beside the test program's run, for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"

namespace {

namespace fs = std::filesystem;

struct HcClockBack {
  ~HcClockBack() { rt::clearTestClock(); }
};

std::string hcPicture(const std::string& name) {
  const fs::path folder = fs::current_path() / "cvn_new_company_hand_check";
  fs::create_directories(folder);
  return (folder / (name + ".png")).string();
}

// An amount as the hand-check form shows it (@n-21.2).
std::string hcShown(const std::string& figure) { return std::string(21 - figure.size(), ' ') + figure; }

class HostNewCompanyHandCheck : public hosttest::StoresFolder {
 protected:
  HostNewCompanyHandCheck() : hosttest::StoresFolder("Smith Builders") {}
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    hosttest::StoresFolder::SetUp();
  }
};

HOSTTEST_ON_BOTH_STORES(HostNewCompanyHandCheck);

// Ann Carter, Kentucky, single, weekly, 24.00 an hour, Health 25.00 a check after taxes; 8 hours on
// the check = 192.00 gross.
//   Federal (Single, 2026 percentage method): 192.00 x 52 = 9,984.00 - 8,600.00 (line 1g) = 1,384.00,
//     below the table's first bracket of 7,500.00: 0.00
//   Social Security 192.00 x 6.2 % = 11.904 -> 11.90; Medicare 192.00 x 1.45 % = 2.784 -> 2.78
//   Kentucky (9,984.00 - 3,360.00 standard deduction) x 3.5 % = 231.84 / 52 = 4.4585 -> 4.46
//   Net 192.00 - 11.90 - 2.78 - 4.46 - 25.00 = 147.86
// (Before, Recalc's net of 192.00 made the check count as written: Retrieve added Health alone and
// left every tax blank.)
TEST_P(HostNewCompanyHandCheck, RetrieveFiguresTheWholeCheckAfterRecalc) {
  HcClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder_, "--name", "Smith Builders, Inc.", "--state",
                                                    "KY", "--states", "KY=123456"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  const std::string store = GetParam() == hosttest::Store::Sqlite ? "sqlite_" : "postgres_";
  using Mode = ui::Script::Mode;
  ui::Script s(Mode::Qt);
  // the company's own unemployment rate, the one figure of its state it alone knows
  s.on("Main").press("&State Setup");
  s.on("BrowsePRState").choose("?List", 1).press("&Change");
  s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", "2.7").press("OK");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("Standard Deductions / Employer Accruals");
  s.on("BrowsePRDed").press("&Insert");
  s.on("UpdatePRDed").type("?PRD:DedNumber", "1").type("?PRD:Description", "Health").type("?PRD:Abbreviation", "HLTH")
      .type("?PRD:GLAccount", "2200").pick("?PRD:Type", "Flat Amount").press("OK");
  s.on("BrowsePRDed").press("Close");
  s.on("Main").press("&Employees");
  s.on("BrowsePREmp").press("&Insert");
  s.on("UpdatePREmp").type("?PRE:FirstName", "Ann").type("?PRE:LastName", "Carter").type("?PRE:State", "KY").tab("?Sheet", 2)
      .type("?PRE:SSN", "400200001").type("?PRE:HireDate", "3/2/26").tab("?Sheet", 3)
      .pick("?MARITALSTATUS", "Single").type("?PRE:TaxState", "KY").type("?PRE:UnempState", "KY").type("?PRE:PayPeriods", "52")
      .type("?PRE:DefaultAccount", "5000").pick("?PRE:PayType", "Hourly").type("?PRE:RegularRate", "24")
      .type("?PRE:OvertimeRate", "36").tab("?Sheet", 4).press("?DedInsert");
  s.on("UpdatePREmployeeDeduction").type("?PRED:DedNumber", "1").type("?PRED:Rate", "25").press("&OK");
  s.on("UpdatePREmp").press("&OK");
  s.on("BrowsePREmp").press("Close");
  s.on("Main").press("Payroll &Processing");
  s.on("BrowsePRBatch").press("?INSERT:3");
  s.on("UpdatePRBatch").type("?PRB:Description", "Hand checks").press("?OK");
  s.on("BrowsePRBatch").tab("&Handchecks").press("?INSERT:5");
  s.on("UpdatePRHCheckHd").type("?EnteredEmployee", "1").type("?PRTH:CheckNo", "901").press("?Insert:2");
  // the line is on the employee's default account without a word from the clerk
  s.on("UpdateHCheckDist").expect("?PRTD:DetailType", "G/L Account").expect("?PRTD:GLAccount", "5000")
      .expect("?Description1", "Wages - Field Labor").type("?PRTD:RegHours", "8")
      .snapshot(hcPicture(store + "01_distribution_line")).press("?OK");
  s.on("UpdatePRHCheckHd").expectRows("?DistList", {"5000-Wages - Field Labor"})
      .press("?Recalc").expect("?PRTH:NetPay", hcShown("192.00"))
      .press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes")
      .expectRows("?DedList", {"Health"})
      .expect("?PRTH:Federal", hcShown("")).expect("?PRTH:SocSec", hcShown("11.90")).expect("?PRTH:Medicare", hcShown("2.78"))
      .expect("?PRTH:State", hcShown("4.46")).expect("?PRTH:NetPay", hcShown("147.86"))
      .snapshot(hcPicture(store + "02_retrieved")).press("?OK");
  s.on("BrowsePRBatch").press("?DASTAG").press("?POST").close();
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  EXPECT_TRUE(s.shown("This process will figure the check's taxes and net pay from its pay |distribution and retrieve "
                      "standard deductions from employee setup |and place them in the list box.  The net pay entered "
                      "is |replaced.  Is this what you wish to do?"))
      << said;
  for (const auto& m : s.messages())
    if (m.caption != "Confirm Retrieve Standard Deductions" && m.caption != "Posting Complete")
      ADD_FAILURE() << m.caption << ": " << m.text;

  // The posted check pays the net the form showed, its taxes as figured.
  db::OpenTables t({&PRTR.file()});
  db::clear(PRTR.file());
  PRTR.EmployeeID = 1;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()) && PRTR.EmployeeID == 1) << said;
  EXPECT_EQ(PRTR.CheckNo.clip(), "901");
  EXPECT_EQ(PRTR.GrossPay.value().toString(2), "192.00");
  EXPECT_EQ(PRTR.Federal.value().toString(2), "0.00");
  EXPECT_EQ(PRTR.SSWithheld.value().toString(2), "11.90");
  EXPECT_EQ(PRTR.MCWithheld.value().toString(2), "2.78");
  EXPECT_EQ(PRTR.State.value().toString(2), "4.46");
  EXPECT_EQ(PRTR.NetPay.value().toString(2), "147.86");
  session.stop();
}

}  // namespace
